#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "TovrinLib/Core/NativePlugins/IAndroidActivity.h"
#include "TovrinLib/Core/NativePlugins/INativePlugin.h"

namespace tovrin {

// The phone's plugin: each operation calls the app's Android activity by the
// method name the activity publishes. Store pages open in the store of the
// build the app was made for (BuildName); a build without a store logs an
// error and opens nothing.
class AndroidNativePlugin : public INativePlugin {
 public:
  static constexpr const char* kPublisherName = "Tovrin Educational Games for Kids";
  // SDK level from which storage sizes come from the long methods.
  static constexpr std::int32_t kLongStorageSdkLevel = 18;
  static constexpr const char* kVersionClass = "android/os/Build$VERSION";
  static constexpr const char* kSdkLevelField = "SDK_INT";
  static constexpr const char* kGooglePlaySearch = "https://play.google.com/store/search";
  static constexpr const char* kAmazonDeveloperApps = "https://www.amazon.com/gp/mas/dl/android";

  using UrlOpener = std::function<bool(const std::string&)>;

  // `openUrl` empty: the platform of the running application opens links.
  explicit AndroidNativePlugin(std::unique_ptr<IAndroidActivity> activity, UrlOpener openUrl = {});

  void Vibrate(std::int64_t milliseconds) override;
  void RateThisApp() override;
  void OpenAppPage() override;
  void RunOtherApp(const std::string& appId) override;
  void ShowOtherApp(const std::string& appId) override;
  void ShowPublisherApps() override;
  void ShowPublisherApps(const std::string& publisherName) override;
  std::int32_t CountInstalledApps(const std::vector<std::string>& appIds) override;
  bool IsAppInstalled(const std::string& appId) override;
  std::string Country() override;
  std::string Language() override;
  std::int32_t FreeSpace() override;

  // The activity method that opens an app in the store of `buildName`; empty
  // when the build has none.
  std::string StoreMethod(const std::string& buildName) const;

 private:
  bool OpenUrl(const std::string& url);

  std::unique_ptr<IAndroidActivity> _currentActivity;
  std::map<std::string, std::string> _buildStoreMap;
  UrlOpener _openUrl;
};

}  // namespace tovrin
