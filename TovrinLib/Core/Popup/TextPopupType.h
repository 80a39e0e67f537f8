#pragma once

#include <cstdint>

namespace tovrin {

// How much of the screen a text pop-up takes.
enum class TextPopupType : std::int32_t {
  FullScreenPopup = 0,
  CenteredPopup = 1,
};

}  // namespace tovrin
