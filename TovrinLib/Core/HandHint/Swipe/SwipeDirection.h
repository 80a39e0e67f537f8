/*
 * Names the four ways a swipe can run, with fixed values.
 */
#pragma once

#include <cstdint>

namespace tovrin {

enum class SwipeDirection : std::int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

}  // namespace tovrin
