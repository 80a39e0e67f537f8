#pragma once

#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonLockable.h"

namespace tovrin {

class NavigationControllerBase;

// A lockable button that changes the page on Click, with its own transition
// or the application's default one.
class UIButtonNavigationBase : public UIButtonLockable {
 public:
  EntryPointBase::LoadPage LoadTypy = EntryPointBase::LoadPage::Scrolling;
  // Ignore LoadTypy and use the application's LoadTypeBase.
  bool LoadTypyDefault = true;

  // The transition this button uses.
  EntryPointBase::LoadPage LoadType() const;

 protected:
  // What Click does.
  virtual void Navigate(NavigationControllerBase& navigation) = 0;

  void OnStart() override;
};

}  // namespace tovrin
