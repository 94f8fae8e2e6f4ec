// Seeded random numbers whose sequence for a seed is the same on every compiler and standard library.
#pragma once

#include <cstdint>
#include <random>

namespace Platform {

class Random {
 public:
  explicit Random(uint32_t seed);

  uint32_t Seed() const;

  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive]; minInclusive when max <= min.
  float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both ends reachable.
  float Value();

  // A seed that differs from run to run, for when no seed was asked for.
  static uint32_t SeedFromClock();

 private:
  uint32_t _seed;
  // mt19937's output is fixed by the C++ standard; the distributions are not, so we do our own.
  std::mt19937 _engine;
};

}  // namespace Platform
