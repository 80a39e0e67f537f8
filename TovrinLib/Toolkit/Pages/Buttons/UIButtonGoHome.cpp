/*
 * Sends the application back to its start page with the transition that LoadType picks.
 */
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoHome.h"

#include "TovrinLib/Core/Pages/NavigationControllerBase.h"

namespace tovrin {

void UIButtonGoHome::Navigate(NavigationControllerBase& navigation) { navigation.GoToStartPage(LoadType()); }

}  // namespace tovrin
