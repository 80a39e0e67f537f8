#pragma once

#include <cstdint>

namespace tovrin {

// How a corner button's touch area is enlarged beyond its picture.
enum class BoxColliderExtension : std::int32_t {
  None = 0,
  Equally = 1,               // by a part of the size on every side
  FillCorner = 2,            // out to the screen's corner
  EquallyAndFillCorner = 3,  // by the margin on every side
};

}  // namespace tovrin
