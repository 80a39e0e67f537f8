#include "hickory/Pages/MoreGamesPage.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"

namespace hickory {

void MoreGamesPage::GoBackByKey() {
  // The base already checked BackNavigationByEscape before asking.
  tovrin::EntryPointBase::NavigationController->GoBack(std::any(), tovrin::EntryPointBase::LoadPage::LoadingPage);
}

}  // namespace hickory
