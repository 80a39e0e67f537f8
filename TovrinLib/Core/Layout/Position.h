#pragma once

#include <cstdint>

namespace tovrin {

// A place on the screen's edge, for buttons and laid-out widgets.
enum class Position : std::int32_t {
  LeftTop = 0,
  RightTop = 1,
  LeftBottom = 2,
  RightBottom = 3,
  LeftMiddle = 4,
  RightMiddle = 5,
};

}  // namespace tovrin
