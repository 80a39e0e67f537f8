#pragma once

#include "engine/Vector2.h"

namespace hickory {

// The screen the game's art and layouts are drawn for, in pixels; pages fit
// it into the real screen, and pictures are kept as finely as that shows them.
inline constexpr engine::Vector2 kDesignSize{2048.0f, 1536.0f};

}  // namespace hickory
