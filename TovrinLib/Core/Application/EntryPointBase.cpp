#include "TovrinLib/Core/Application/EntryPointBase.h"

#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace tovrin {

EntryPointBase* EntryPointBase::Current = nullptr;
OptionsProviderBase* EntryPointBase::Options = nullptr;
MediaPlayerBase* EntryPointBase::MediaPlayer = nullptr;
ResourcesLoaderBase* EntryPointBase::ResourcesLoader = nullptr;
NavigationControllerBase* EntryPointBase::NavigationController = nullptr;
engine::Ref<engine::SceneObject> EntryPointBase::Loading;

void EntryPointBase::ClearRegistry() {
  Current = nullptr;
  Options = nullptr;
  MediaPlayer = nullptr;
  ResourcesLoader = nullptr;
  NavigationController = nullptr;
  Loading.Reset();
}

void EntryPointBase::OnCreate() {
  InitResourcesLoader();

  engine::Platform& platform = Scene().Platform();
  platform.SetTargetFrameRate(kTargetFrameRate);

  if (Options) Options->SetLaunchCount(Options->LaunchCount() + 1);

  // No page shows until navigation shows one.
  _allPages.clear();
  for (NavigationControl* page : Object().GetComponentsInChildren<NavigationControl>(true)) {
    _allPages.emplace_back(page);
    page->Object().SetActive(false);
  }

  if (ShowSplashScreen) OnSplashScreenStarted();

  FillNotifies();

  if (platform.ScreenWidth() <= kLowQualityMaxWidth) platform.DecreaseQualityLevel();
}

void EntryPointBase::OnStart() {
  InitNavigationController();
}

void EntryPointBase::InitResourcesLoader() {}

void EntryPointBase::FillNotifies() {}

void EntryPointBase::OnAppStarted() {
  if (AppStarted) AppStarted();
}

void EntryPointBase::OnFinishHideSplashScreen() { OnAppStarted(); }

void EntryPointBase::OnSplashScreenStarted() {}

void EntryPointBase::Log(const std::string& text) { engine::Log::Info(text); }

void EntryPointBase::SetReturnFromStoreAction(std::function<void()> action) {
  ReturnFromStoreAction = std::move(action);
}

void EntryPointBase::BackgroundLoadImage(const std::string& imageUrl, std::function<void()> action) {
  StartRoutine([]() -> engine::Routine { co_await engine::NextFrame(); }());
}

void EntryPointBase::OnFocusChanged(bool hasFocus) {
  if (!hasFocus || !ReturnFromStoreAction) return;
  StartRoutine([](EntryPointBase& self) -> engine::Routine {
    co_await engine::WaitForEndOfFrame();
    auto action = std::move(self.ReturnFromStoreAction);
    self.ReturnFromStoreAction = nullptr;
    if (action) action();
  }(*this));
}

void EntryPointBase::OnDestroy() {
  if (Current == this) ClearRegistry();
}

}  // namespace tovrin
