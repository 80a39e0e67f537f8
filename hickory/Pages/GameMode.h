#pragma once

#include <cstdint>

namespace hickory {

// What a clock room is doing: the child sets the clock (zoomed in), or drags
// the room's item to its target (zoomed out).
enum class GameMode : std::int32_t {
  Clock = 0,
  DragNDrop = 1,
};

}  // namespace hickory
