#pragma once

#include <cstddef>
#include <utility>

#include "engine/Random.h"

namespace tovrin {

// Shuffling and picking for any indexable list (size(), operator[] and at()).
// The generator is the caller's, normally the scene's shared one, so that a
// seeded test sees the same order every run.
class ListExtendedMethods {
 public:
  ListExtendedMethods() = delete;

  // Fisher-Yates from the end: every order is equally likely. Drawing k from
  // [0, n) includes n - 1 itself, so an element may stay where it is.
  template <typename List>
  static void Shuffle(List& list, engine::Random& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = random.Range(0, n);
      --n;
      using std::swap;
      swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
  }

  // One element, left in the list. An empty list throws std::out_of_range.
  template <typename List>
  static auto& GetRandomItem(List& list, engine::Random& random) {
    const int index = random.Range(0, static_cast<int>(list.size()));
    return list.at(static_cast<std::size_t>(index));
  }
};

}  // namespace tovrin
