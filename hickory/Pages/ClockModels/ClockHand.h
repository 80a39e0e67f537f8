#pragma once

#include <cstdint>

namespace hickory {

// The hand that the child is dragging.
enum class ClockHand : std::int32_t {
  Minutes = 0,
  Hours = 1,
};

}  // namespace hickory
