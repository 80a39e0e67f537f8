#pragma once

#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigationBase.h"

namespace tovrin {

// Goes home, to the start page.
class UIButtonGoHome : public UIButtonNavigationBase {
 protected:
  void Navigate(NavigationControllerBase& navigation) override;
};

}  // namespace tovrin
