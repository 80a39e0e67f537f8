#pragma once

#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigationBase.h"

namespace tovrin {

// The back button of the engine's canvas UI: it goes back through the
// loading screen, always, without a lock and without Click.
class UIButtonGoBackCanvas : public UIButtonNavigationBase {
 public:
  // The canvas reports a pointer click on the button.
  void OnPointerClick();

 protected:
  void Navigate(NavigationControllerBase& navigation) override;
  void OnStart() override {}
};

}  // namespace tovrin
