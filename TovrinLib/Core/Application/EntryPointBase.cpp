/*
 * Starts the game in two steps and keeps the static registry of its services. OnCreate obtains the
 * resource loader, hides the pages, may show a splash and sets up both notify managers; OnStart
 * adds the loading screen, requests the news and has the navigation controller built. When a
 * splash is used, its StartHideEvent leads to OnAppStarted, which runs the start page. Regaining
 * focus later runs a stored action once.
 */
#include "TovrinLib/Core/Application/EntryPointBase.h"

#include "TovrinLib/Core/Loading/LoadingPageSplashScreenBase.h"
#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Promotions/NewsHelper.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderFactory.h"
#include "TovrinLib/Core/SplashScreen/SplashScreenPageBase.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace tovrin {

// The raw pointers in the registry own nothing: ClearRegistry only forgets the services and
// destroys none of them.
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

  // The launch is counted only if Options was published before this step.
  if (Options) Options->IncrementLaunchCount();

  // No page shows until navigation shows one.
  _allPages.clear();
  for (NavigationControl* page : Object().GetComponentsInChildren<NavigationControl>(true)) {
    _allPages.emplace_back(page);
    page->Object().SetActive(false);
  }

  if (ShowSplashScreen) CreateSplashScreen();

  // Both managers must exist before FillNotifies, which does nothing without PromoNotifyManager,
  // and Init comes last so that it runs on filled lists.
  InitAppNotifyManager = std::make_unique<NotifyManager>();
  PromoNotifyManager = std::make_unique<NotifyManager>();
  FillNotifies();
  InitAppNotifyManager->Init();
  PromoNotifyManager->Init();

  if (platform.ScreenWidth() <= kLowQualityMaxWidth) platform.DecreaseQualityLevel();
}

void EntryPointBase::CreateSplashScreen() {
  // The template of the published Current wins over this component's own.
  const engine::Template& prefab = Current ? Current->SplashScreenPrefab : SplashScreenPrefab;
  SplashScreenPageBase* splash = nullptr;
  if (prefab) {
    engine::SceneObject& clone = SceneObjectExtendetMethods::AddChild(Scene(), &Object(), prefab, true);
    splash = clone.GetComponent<SplashScreenPageBase>();
    // Nothing else refers to a clone without the splash component, so it is removed here rather
    // than left under this object.
    if (!splash) SceneObjectExtendetMethods::Destroy(&clone);
  }
  if (!splash) {
    // Waiting for a splash that never fades would keep the game from ever
    // counting as started: start as if no splash had been asked for.
    engine::Log::Error(Describe() + ": ShowSplashScreen is set but SplashScreenPrefab '" + prefab.Name() +
                       "' has no splash screen; starting without one");
    ShowSplashScreen = false;
    return;
  }

  SplashScreen = splash;
  // Connected before OnSplashScreenStarted begins the hiding, so an event raised during that call
  // is not missed.
  _splashHides = splash->StartHideEvent.Connect(engine::Bind(*this, &EntryPointBase::OnFinishHideSplashScreen));
  OnSplashScreenStarted();
}

void EntryPointBase::OnStart() {
  CreateLoadingScreen();
  if (NewsNotify) {
    StartRoutine(NewsHelper::Instance()->FetchNotification(NewsUrl + "/" + BuildName + "/" + ShortName + "/" + NewsJsonFile,
                                                           *this));
  }
  // The game's override runs first because the loader is handed whatever NavigationController
  // holds at that moment.
  InitNavigationController();
  if (ResourcesLoader) ResourcesLoader->SetNavigationController(NavigationController);
}

void EntryPointBase::CreateLoadingScreen() {
  if (!LoadingSplashScreenPrefab) return;

  // Its active state stays as the template has it: loading-page changes show and hide it.
  engine::SceneObject& loading = Scene().Instantiate(LoadingSplashScreenPrefab, &Object());
  Loading = loading;
  loading.SetName(kLoadingScreenName);
  loading.SetLocalScale(engine::Vector3::One());
  loading.SetLocalPosition(engine::Vector3::Zero());
  // Unlike a failed splash clone, an object without this component stays in the scene and in
  // Loading.
  if (auto* screen = loading.GetComponent<LoadingPageSplashScreenBase>()) {
    screen->Init();
  } else {
    engine::Log::Error(Describe() + ": the loading screen template '" + LoadingSplashScreenPrefab.Name() +
                       "' has no loading screen; loading-page changes slide instead");
  }
}

void EntryPointBase::InitResourcesLoader() {
  // A host that runs the game as a module may have installed its own.
  if (ResourcesLoader) return;
  // The factory takes the type as a plain number, so the values of ResourcesLoadType must agree
  // with it. _resourcesLoader owns the result and the registry only points to it.
  _resourcesLoader = ResourcesLoaderFactory::Create(static_cast<std::int32_t>(LoadType), Scene());
  ResourcesLoader = _resourcesLoader.get();
}

void EntryPointBase::FillNotifies() {
  if (!NewsNotify || !PromoNotifyManager) return;
  const std::shared_ptr<NewsHelper>& news = NewsHelper::Instance();
  news->SetPriority(kNewsPriority);
  news->SetStatus(NotifyStatus::Optional);
  PromoNotifyManager->Notifies.push_back(news);
}

void EntryPointBase::OnAppStarted() {
  // The start page runs before the callback, so AppStarted finds navigation already under way.
  if (NavigationController) NavigationController->RunStartPage();
  if (AppStarted) AppStarted();
}

void EntryPointBase::OnFinishHideSplashScreen() { OnAppStarted(); }

// The base version starts hiding the splash at once; an override can do work before that. A splash
// that is already gone is skipped.
void EntryPointBase::OnSplashScreenStarted() {
  if (SplashScreenPageBase* splash = SplashScreen.Get()) splash->StartHide();
}

void EntryPointBase::Log(const std::string& text) { engine::Log::Info(text); }

// There is a single slot: a new action replaces a waiting one, and an empty function cancels it.
void EntryPointBase::SetReturnFromStoreAction(std::function<void()> action) {
  ReturnFromStoreAction = std::move(action);
}

void EntryPointBase::BackgroundLoadImage(const std::string& imageUrl,
                                         std::function<void(std::shared_ptr<engine::Texture>)> action) {
  StartRoutine([]() -> engine::Routine { co_await engine::NextFrame(); }());
}

void EntryPointBase::OnFocusChanged(bool hasFocus) {
  if (!hasFocus || !ReturnFromStoreAction) return;
  // The object is passed as a parameter because the coroutine frame keeps its parameters, while
  // captures would vanish with the temporary lambda at the first suspension.
  StartRoutine([](EntryPointBase& self) -> engine::Routine {
    co_await engine::WaitForEndOfFrame();
    // The slot is emptied before the call, so an action may store a successor without losing it,
    // and a second routine started in the same frame finds nothing to run.
    auto action = std::move(self.ReturnFromStoreAction);
    self.ReturnFromStoreAction = nullptr;
    if (action) action();
  }(*this));
}

void EntryPointBase::OnDestroy() {
  // If another instance has become Current, the registry is no longer this one's to empty.
  if (Current == this) ClearRegistry();
}

}  // namespace tovrin
