/*
 * Names the screen edge a progress bar is placed against.
 */
#pragma once

#include <cstdint>

namespace tovrin {

enum class ProgressBarLayout : std::int32_t {
  TopOfScreen = 0,
  BottomOfScreen = 1,
};

}  // namespace tovrin
