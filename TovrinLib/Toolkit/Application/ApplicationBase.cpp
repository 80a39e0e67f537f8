#include "TovrinLib/Toolkit/Application/ApplicationBase.h"

namespace tovrin {

void ApplicationBase::SetStartPage(engine::SceneObject& startPageObject) {
  StartPage = startPageObject.GetComponent<NavigationControl>();
}

void ApplicationBase::InitNavigationController() {
  // Pages and their controller join here.
}

}  // namespace tovrin
