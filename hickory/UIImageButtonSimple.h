#pragma once

#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"

namespace hickory {

// The game's own image button: the digital clock's submit button and the
// hand hint's button demonstration use it. It behaves as the library's does,
// swapping its sprite widget's sprite while pressed.
class UIImageButtonSimple : public tovrin::UIImageButtonSimple {};

}  // namespace hickory
