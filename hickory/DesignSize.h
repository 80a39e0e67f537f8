#pragma once

#include <algorithm>

#include "engine/Vector2.h"

namespace hickory {

// The screen the game's art and layouts are drawn for, in pixels; pages fit
// it into the real screen, and pictures are kept as finely as that shows them.
inline constexpr engine::Vector2 kDesignSize{2048.0f, 1536.0f};

// The widest screen a page covers, width over height (its background's strips
// reach that far); the narrowest is the design's own 4:3.
inline constexpr float kWidestScreen = 3.15f;

// The part of a screen of `screen` pixels that a page covers: all of it from
// 4:3 to the widest, and a band of that shape in its middle on any screen
// narrower (a portrait window) or wider.
inline engine::Vector2 StageSize(engine::Vector2 screen) {
  return {std::min(screen.x, screen.y * kWidestScreen), std::min(screen.y, screen.x * kDesignSize.y / kDesignSize.x)};
}

}  // namespace hickory
