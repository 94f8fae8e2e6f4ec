// Range arithmetic over mt19937 output, kept free of std distributions so seeds replay everywhere.
#include "platform/core/Random.h"

#include <chrono>

namespace Platform {

Random::Random(uint32_t seed) : _seed(seed), _engine(seed) {}

uint32_t Random::Seed() const { return _seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Draws past the last whole multiple of span are redrawn, otherwise low values would come up more often.
  constexpr uint64_t outputs = uint64_t{1} << 32;
  const uint64_t limit = outputs - outputs % span;
  uint64_t draw = _engine();
  while (draw >= limit) {
    draw = _engine();
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) {
    return minInclusive;
  }
  const double t = Value();
  // Blending the ends in double (rather than min + span * t in float) cannot overflow for ranges
  // wider than FLT_MAX, and rounds to a float inside the bounds.
  return static_cast<float>(minInclusive * (1.0 - t) + maxInclusive * t);
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1.0 reachable.
  return static_cast<float>(_engine() >> 8) / 16777215.0f;
}

uint32_t Random::SeedFromClock() {
  auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // Mix so that runs started moments apart still get unrelated seeds.
  ticks ^= ticks >> 33;
  ticks *= 0xff51afd7ed558ccdULL;
  ticks ^= ticks >> 33;
  ticks *= 0xc4ceb9fe1a85ec53ULL;
  ticks ^= ticks >> 33;
  return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace Platform
