// Shuffle: a permutation, n - 1 draws for n elements, the same order for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/utils/ListExtensions.h"
#include "platform/core/Random.h"

namespace {

// Answers the upper end minus one and counts the calls: Fisher-Yates then swaps nothing.
struct CountingGenerator {
  int draws = 0;
  int Range(int /*minInclusive*/, int maxExclusive) {
    ++draws;
    return maxExclusive - 1;
  }
};

TEST(ListExtensions, ShuffleDrawsOneNumberPerElementBeyondTheFirst) {
  for (const size_t n : {0u, 1u, 2u, 5u}) {
    std::vector<int> list(n);
    std::iota(list.begin(), list.end(), 0);
    const std::vector<int> before = list;
    CountingGenerator rng;
    Tarvello::Utils::ListExtensions::Shuffle(list, rng);
    EXPECT_EQ(rng.draws, n > 1 ? static_cast<int>(n) - 1 : 0) << n << " elements";
    EXPECT_EQ(list, before);
  }
}

TEST(ListExtensions, ShuffleIsAPermutationFixedByTheSeed) {
  std::vector<std::string> a{"bag", "gun", "knife", "phone", "keys", "bottle", "laptop", "wallet"};
  std::vector<std::string> b = a;
  Platform::Random first(42);
  Platform::Random second(42);
  Tarvello::Utils::ListExtensions::Shuffle(a, first);
  Tarvello::Utils::ListExtensions::Shuffle(b, second);
  EXPECT_EQ(a, b);
  std::vector<std::string> sortedA = a;
  std::vector<std::string> original{"bag", "gun", "knife", "phone", "keys", "bottle", "laptop", "wallet"};
  std::ranges::sort(sortedA);
  std::ranges::sort(original);
  EXPECT_EQ(sortedA, original);
}

}  // namespace
