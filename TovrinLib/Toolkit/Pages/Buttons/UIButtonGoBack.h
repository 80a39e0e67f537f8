#pragma once

#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigationBase.h"

namespace tovrin {

// Goes back one page (or closes the page's newest pop-up).
class UIButtonGoBack : public UIButtonNavigationBase {
 protected:
  void Navigate(NavigationControllerBase& navigation) override;
};

}  // namespace tovrin
