// In-place random permutation of a list, drawing from the process's one seeded generator.
#pragma once

#include <iterator>
#include <ranges>
#include <utility>

namespace Tarvello::Utils {

class ListExtensions {
 public:
  // Fisher-Yates from the end: n - 1 draws for n elements, none for 0 or 1. The generator is passed in
  // (the process's Platform::Random, bound once) so a seeded run shuffles the same way every time.
  template <std::ranges::random_access_range List, class Generator>
  static void Shuffle(List& list, Generator& rng) {
    auto n = static_cast<int>(std::ranges::size(list));
    auto first = std::ranges::begin(list);
    while (n > 1) {
      const int k = rng.Range(0, n);
      --n;
      using std::swap;
      swap(first[k], first[n]);
    }
  }
};

}  // namespace Tarvello::Utils
