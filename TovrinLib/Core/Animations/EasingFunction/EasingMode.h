#pragma once

#include <cstdint>

namespace tovrin {

// How a basic (ease-in) curve is applied over the run of an animation.
enum class EasingMode : std::int32_t {
  EaseIn = 0,
  EaseOut = 1,
  EaseInOut = 2,
  EaseOutIn = 3,
};

}  // namespace tovrin
