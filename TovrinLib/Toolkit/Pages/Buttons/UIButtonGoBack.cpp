/*
 * Asks the navigation controller to go back, passing an empty value and the button's load type.
 */
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"

#include "TovrinLib/Core/Pages/NavigationControllerBase.h"

namespace tovrin {

void UIButtonGoBack::Navigate(NavigationControllerBase& navigation) { navigation.GoBack(std::any(), LoadType()); }

}  // namespace tovrin
