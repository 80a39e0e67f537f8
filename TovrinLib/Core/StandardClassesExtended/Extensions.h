#pragma once

#include <utility>

namespace tovrin {

class Extensions {
 public:
  // Calls action on every element in order; a failure propagates.
  template <typename Range, typename Action>
  static void ForEach(Range&& range, Action&& action) {
    for (auto&& element : std::forward<Range>(range)) action(element);
  }
};

}  // namespace tovrin
