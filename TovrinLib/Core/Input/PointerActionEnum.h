#pragma once

#include <cstdint>

namespace tovrin {

// What one pointer did in the frame of a report.
enum class PointerActionEnum : std::int32_t {
  Down = 0,  // a touch began in the area, or the mouse button went down in it (or entered it held)
  Up = 1,    // lifted or cancelled; for the mouse also leaving the area
  Move = 2,  // held, moved or not
};

}  // namespace tovrin
