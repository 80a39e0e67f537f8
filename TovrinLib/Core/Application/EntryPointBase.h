#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/Promotions/NotifyManager.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace tovrin {

class MediaPlayerBase;
class NavigationControl;
class NavigationControllerBase;
class OptionsProviderBase;
class ResourcesLoaderBase;
class SplashScreenPageBase;
class UIButtonLockableBase;
class UIButtonSimpleBase;

// The application object's script: builds the global services, publishes them
// in the registry below, and fixes the order in which the game starts.
class EntryPointBase : public engine::Component {
 public:
  enum class ResourcesLoadType : std::int32_t { Default = 0, Bytes = 1, StreamingAssets = 2 };
  enum class LoadPage : std::int32_t { Scrolling = 0, LoadingPage = 1 };
  enum class GoBackType : std::int32_t { DefaultType = 0, ChildrenButtonBackType = 1, NavigateToType = 2 };

  // --- The service registry: set once during start-up ---------------------
  static EntryPointBase* Current;
  static OptionsProviderBase* Options;
  static MediaPlayerBase* MediaPlayer;
  static ResourcesLoaderBase* ResourcesLoader;
  static NavigationControllerBase* NavigationController;
  static engine::Ref<engine::SceneObject> Loading;

  // --- Scene configuration -------------------------------------------------
  // No news service is configured unless a build sets one.
  std::string NewsUrl;
  std::string NewsJsonFile = "notification.json";
  LoadPage LoadTypeBase = LoadPage::Scrolling;
  GoBackType GoBackLoadType = GoBackType::DefaultType;
  std::string ShortName;
  std::string BuildName;
  bool NewsNotify = true;
  bool ShowPromotion = false;
  bool ShowExternalLinks = true;
  bool ShowOmnikitPromo = false;
  bool BackNavigationByEscape = true;
  engine::Template LoadingSplashScreenPrefab;
  engine::Template ChildLockPrefab;
  engine::Template MoreGamesPrefab;
  engine::Template ImagePopUpPrefab;
  engine::Template InputPopUpPrefab;
  engine::Template PopUpPrefab;
  bool ShowSplashScreen = false;
  engine::Template SplashScreenPrefab;
  ResourcesLoadType LoadType = ResourcesLoadType::Default;
  std::vector<std::string> Promos;

  // --- Run time ------------------------------------------------------------
  // The splash, while it shows.
  engine::Ref<SplashScreenPageBase> SplashScreen;
  // Offered once when the game has started; and the one that holds the news.
  std::unique_ptr<NotifyManager> InitAppNotifyManager;
  std::unique_ptr<NotifyManager> PromoNotifyManager;
  std::function<void()> ReturnFromStoreAction;
  std::function<void()> AppStarted;

  const std::vector<engine::Ref<NavigationControl>>& AllPages() const { return _allPages; }

  virtual void InitResourcesLoader();
  virtual void FillNotifies();
  virtual void OnAppStarted();
  virtual void OnFinishHideSplashScreen();
  virtual void OnSplashScreenStarted();
  virtual void InitNavigationController() = 0;
  virtual void SetStartPage(engine::SceneObject& startPageObject) = 0;
  // The buttons that pop-up builders put on their widgets.
  virtual UIButtonSimpleBase& CreateUiButtonSimple(engine::SceneObject& object) = 0;
  virtual UIButtonLockableBase& CreateUiButtonLockable(engine::SceneObject& object) = 0;

  void Log(const std::string& text);
  void SetReturnFromStoreAction(std::function<void()> action);
  // Waits one frame and ends; it never fetches and never calls back.
  void BackgroundLoadImage(const std::string& imageUrl, std::function<void(std::shared_ptr<engine::Texture>)> action);

  // Empties the registry; the game calls it when its application object goes,
  // so that nothing points at services that no longer exist.
  static void ClearRegistry();

 protected:
  // The library's creation step; the game's creation step calls it once its
  // own first services exist.
  void OnCreate() override;
  void OnStart() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnDestroy() override;

  // Screens this wide or narrower get one step lower graphics quality.
  static constexpr int kLowQualityMaxWidth = 800;
  static constexpr int kTargetFrameRate = 60;
  static constexpr const char* kLoadingScreenName = "Loading Page";
  // The news helper's place among the start-up messages.
  static constexpr std::int32_t kNewsPriority = 20;

  std::vector<engine::Ref<NavigationControl>> _allPages;
  // The loader InitResourcesLoader made, when no host had set one.
  std::unique_ptr<ResourcesLoaderBase> _resourcesLoader;

 private:
  void CreateSplashScreen();
  void CreateLoadingScreen();

  // The splash is a child of this object and outlives this component when
  // only the component is destroyed.
  engine::Connection _splashHides;
};

}  // namespace tovrin
