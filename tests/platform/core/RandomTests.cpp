// Seeded sequences replay exactly, and ranges stay inside their bounds.
#include <cfloat>
#include <climits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace {

using Platform::Random;

std::vector<float> Draws(uint32_t seed) {
  Random random(seed);
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i) {
    draws.push_back(static_cast<float>(random.Range(-1000, 1000)));
    draws.push_back(random.Range(-2.5f, 7.5f));
    draws.push_back(random.Value());
  }
  return draws;
}

TEST(Random, SameSeedReplaysTheSameSequence) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
  EXPECT_EQ(Random(42).Seed(), 42u);
}

// Pinned outputs, checked against a separate mt19937 implementation: a change here means recorded seeds (replays, daily
// levels) no longer reproduce.
TEST(Random, SequenceForASeedIsPinned) {
  Random random(12345);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) {
    ints.push_back(random.Range(0, 100));
  }
  EXPECT_EQ(ints, (std::vector<int>{90, 81, 85, 53, 84, 37}));
  EXPECT_EQ(random.Value(), 0x1.a2f07ap-3f);
  EXPECT_EQ(random.Range(-1.0f, 1.0f), 0x1.4e4548p-1f);
}

TEST(Random, IntRangeStaysInBoundsAndReachesBothEnds) {
  struct Case {
    int min;
    int max;
  };
  for (const Case& c : {Case{0, 2}, Case{-3, 4}, Case{INT_MIN, INT_MIN + 3}, Case{INT_MAX - 3, INT_MAX}}) {
    Random random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      ++seen[value];
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
  }
}

TEST(Random, IntRangeCoversTheWholeIntSpan) {
  Random random(99);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 100; ++i) {
    const int value = random.Range(INT_MIN, INT_MAX);
    EXPECT_NE(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, EmptyRangesReturnTheMinimum) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(7, 3), 7);
  EXPECT_EQ(random.Range(0, 1), 0);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(random.Range(3.0f, -1.0f), 3.0f);
}

// Plain modulo of a 32-bit draw by a span of two thirds of 2^32 would land in the lower half of
// the range two times in three; the redraw in Range must bring that back to one in two.
TEST(Random, IntRangeIsUnbiased) {
  constexpr int64_t span = (int64_t{1} << 32) / 3 * 2;
  constexpr int min = INT_MIN;
  constexpr int max = static_cast<int>(min + span);
  constexpr int64_t middle = min + span / 2;
  constexpr int draws = 20000;
  Random random(2024);
  int lower = 0;
  for (int i = 0; i < draws; ++i) {
    lower += random.Range(min, max) < middle ? 1 : 0;
  }
  EXPECT_NEAR(lower, draws / 2, draws / 25);
}

TEST(Random, FloatRangeStaysInsideInclusiveBounds) {
  struct Case {
    float min;
    float max;
  };
  for (const Case& c : {Case{0.0f, 1.0f}, Case{-2.5f, -2.25f}, Case{-FLT_MAX, FLT_MAX}, Case{1e-30f, 1e-29f}}) {
    Random random(3);
    for (int i = 0; i < 2000; ++i) {
      const float value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LE(value, c.max);
    }
  }
}

TEST(Random, ValueSpansZeroToOne) {
  Random random(5);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

}  // namespace
