#pragma once

#include <cstdint>

namespace hickory {

// One time to set on a clock. Deliberately without an equality operator:
// some clocks count hours 0-11, so each consumer compares the fields itself
// (Hours modulo 12 where it has to).
struct ClockState {
  std::uint32_t Hours = 0;    // 1-12 on a twelve-hour dial; 12 is twelve o'clock
  std::uint32_t Minutes = 0;  // 0-59
};

}  // namespace hickory
