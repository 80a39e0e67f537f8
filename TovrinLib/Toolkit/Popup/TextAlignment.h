#pragma once

#include <cstdint>

namespace tovrin {

// Where a pop-up's title or message stands across its frame.
enum class TextAlignment : std::int32_t {
  Left = 0,
  Center = 1,
  Right = 2,
};

}  // namespace tovrin
