#include "TovrinLib/Toolkit/Application/ApplicationBase.h"

#include "TovrinLib/Toolkit/Localizer/ToolkitFields.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonLockable.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"
#include "TovrinLib/Toolkit/Pages/NavigationController.h"
#include "engine/Bind.h"
#include "engine/Log.h"

namespace tovrin {

ApplicationBase::ApplicationBase() { ToolkitFields::Register(); }
ApplicationBase::~ApplicationBase() = default;

void ApplicationBase::SetStartPage(engine::SceneObject& startPageObject) {
  StartPage = startPageObject.GetComponent<PageBase>();
}

void ApplicationBase::InitNavigationController() {
  PageBase* start = StartPage.Get();
  if (!start) {
    engine::Log::Error(Describe() + ": no StartPage is set; no page is shown");
    return;
  }
  _navigationController = std::make_unique<tovrin::NavigationController>(*start);
  NavigationController = _navigationController.get();
}

void ApplicationBase::OnStart() {
  EntryPointBase::OnStart();

  // Without a splash the game has started once the start page has loaded,
  // and again each time it loads on a return to it.
  PageBase* start = StartPage.Get();
  if (!ShowSplashScreen && start) {
    _startPageLoaded = start->OnPageLoaded.Connect(engine::Bind(*this, &ApplicationBase::OnAppStarted));
  }
}

void ApplicationBase::OnAppStarted() {
  EntryPointBase::OnAppStarted();
  // Only the first time: the start page raises this again on every return to it.
  if (InitAppNotifyManager) InitAppNotifyManager->ShowPopUps(true);
}

UIButtonSimpleBase& ApplicationBase::CreateUiButtonSimple(engine::SceneObject& object) {
  return object.AddComponent<UIButtonSimple>();
}

UIButtonLockableBase& ApplicationBase::CreateUiButtonLockable(engine::SceneObject& object) {
  return object.AddComponent<UIButtonLockable>();
}

void ApplicationBase::OnDestroy() {
  EntryPointBase::OnDestroy();
  if (NavigationController == _navigationController.get()) NavigationController = nullptr;
  _navigationController.reset();
  NavigationControllerBase::Pages.clear();
  NavigationControllerBase::CurrentPageIndex = 0;
}

}  // namespace tovrin
