/*
 * Turns a canvas pointer click straight into a step back behind the loading screen; the click is
 * dropped while no navigation controller exists.
 */
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBackCanvas.h"

#include "TovrinLib/Core/Pages/NavigationControllerBase.h"

namespace tovrin {

void UIButtonGoBackCanvas::OnPointerClick() {
  if (NavigationControllerBase* navigation = EntryPointBase::NavigationController) Navigate(*navigation);
}

void UIButtonGoBackCanvas::Navigate(NavigationControllerBase& navigation) {
  navigation.GoBack(std::any(), EntryPointBase::LoadPage::LoadingPage);
}

}  // namespace tovrin
