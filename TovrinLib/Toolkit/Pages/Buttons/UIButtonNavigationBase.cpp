/*
 * Chooses the button's transition and ties Click to the virtual Navigate, so a derived button
 * supplies only the destination.
 */
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigationBase.h"

#include "TovrinLib/Core/Pages/NavigationControllerBase.h"

namespace tovrin {

EntryPointBase::LoadPage UIButtonNavigationBase::LoadType() const {
  if (!LoadTypyDefault) return LoadTypy;
  return EntryPointBase::Current ? EntryPointBase::Current->LoadTypeBase : EntryPointBase::LoadPage::Scrolling;
}

void UIButtonNavigationBase::OnStart() {
  // The controller is looked up at each click, so it may be created after the button.
  Click.Add([this](UIButtonSimpleBase&) {
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController) Navigate(*navigation);
  });
  UIButtonLockable::OnStart();
}

}  // namespace tovrin
