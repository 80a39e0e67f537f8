/*
 * Carries out the game's requests to the device by calling methods of the Android activity by
 * name. Opening an app's page goes from the running build's name through a table to the activity
 * method for that store. The publisher's page goes as a link through the injected opener or the
 * platform instead, and so needs no activity. Without a usable activity, the calls that need one
 * do nothing or return zero, false or an empty string.
 */
#include "TovrinLib/Core/NativePlugins/AndroidNativePlugin.h"

#include <cmath>
#include <limits>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/MoreGames/AppData.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Url.h"

namespace tovrin {

namespace {

// One megabyte in bytes, as the storage figure has always been scaled.
constexpr float kBytesToMegabytes = 9.536743e-7f;

// With no application running the name is empty, which has no entry in the store table, so
// ShowOtherApp logs an error and ShowPublisherApps takes its search link.
std::string CurrentBuildName() { return EntryPointBase::Current ? EntryPointBase::Current->BuildName : ""; }

}  // namespace

AndroidNativePlugin::AndroidNativePlugin(std::unique_ptr<IAndroidActivity> activity, UrlOpener openUrl)
    : _currentActivity(std::move(activity)), _openUrl(std::move(openUrl)) {
  // Several builds share one store method. The method names are looked up in the activity at run
  // time, so a rename on either side is not caught when compiling. A new store build needs an
  // entry here before its store pages can open.
  const struct {
    const char* method;
    std::vector<const char*> builds;
  } stores[] = {
      {"openAppInGooglePlay", {"googlePlayFull", "googlePlayFree"}},
      {"openAppInNookStore", {"nookFull", "nookFree"}},
      {"openAppInAmazonStore", {"amazonFull", "amazonFree", "amazonUnderground"}},
      {"openAppInSamsungStore", {"samsungFull"}},
      {"openAppInFuhuStore", {"fuhuFull", "fuhuFree"}},
  };
  for (const auto& store : stores) {
    for (const char* build : store.builds) _buildStoreMap.emplace(build, store.method);
  }
}

std::string AndroidNativePlugin::StoreMethod(const std::string& buildName) const {
  const auto it = _buildStoreMap.find(buildName);
  return it == _buildStoreMap.end() ? std::string() : it->second;
}

void AndroidNativePlugin::Vibrate(std::int64_t milliseconds) {
  // The constructor accepts a null activity object, so the pointer is tested before it is asked
  // whether an activity is present.
  if (_currentActivity && _currentActivity->HasActivity()) _currentActivity->CallVoid("vibrate", milliseconds);
}

void AndroidNativePlugin::RateThisApp() { ShowOtherApp(AppData::GetId()); }

void AndroidNativePlugin::OpenAppPage() { ShowOtherApp(AppData::GetId()); }

void AndroidNativePlugin::RunOtherApp(const std::string& appId) {
  if (_currentActivity && _currentActivity->HasActivity()) {
    _currentActivity->CallVoid("startAnotherAppAndFinishCurrent", appId);
  }
}

void AndroidNativePlugin::ShowOtherApp(const std::string& appId) {
  if (!_currentActivity || !_currentActivity->HasActivity()) return;
  const std::string build = CurrentBuildName();
  // For the build nookFree this gives openAppInNookStore, which is then called with the app's id.
  // The store follows the running build, not the app being shown, so the id must be one from that
  // same store.
  const std::string method = StoreMethod(build);
  if (method.empty()) {
    // A button that leads to the store must not break the game.
    engine::Log::Error("AndroidNativePlugin: the build '" + engine::Log::Excerpt(build) +
                       "' has no store; app '" + engine::Log::Excerpt(appId) + "' is not shown");
    return;
  }
  _currentActivity->CallVoid(method, appId);
}

void AndroidNativePlugin::ShowPublisherApps() { ShowPublisherApps(kPublisherName); }

void AndroidNativePlugin::ShowPublisherApps(const std::string& publisherName) {
  const std::string build = CurrentBuildName();
  std::string url;
  if (build == "amazonFull" || build == "amazonFree") {
    // The Amazon link names the current app by its id, and the publisher name passed in is not
    // used; it matters only in the search link.
    url = engine::Url::WithQuery(kAmazonDeveloperApps, {{"p", AppData::GetId()}, {"showAll", "1"}});
  } else {
    url = engine::Url::WithQuery(kGooglePlaySearch, {{"q", "pub:" + publisherName}});
  }
  engine::Log::Info("Showing MoreGames. URL=" + url);
  OpenUrl(url);
}

bool AndroidNativePlugin::OpenUrl(const std::string& url) {
  // An injected opener replaces the platform entirely, and its false result is not retried there.
  if (_openUrl) return _openUrl(url);
  if (!EntryPointBase::Current) return false;
  return EntryPointBase::Current->Scene().Platform().OpenUrl(url);
}

std::int32_t AndroidNativePlugin::CountInstalledApps(const std::vector<std::string>& appIds) {
  // Zero can mean that none are installed or that there was no activity to ask.
  if (!_currentActivity || !_currentActivity->HasActivity()) return 0;
  return _currentActivity->CallInt("getNumberOfInstalledApps", appIds);
}

bool AndroidNativePlugin::IsAppInstalled(const std::string& appId) {
  if (!_currentActivity || !_currentActivity->HasActivity()) return false;
  return _currentActivity->CallBool("isInstalled", appId);
}

std::string AndroidNativePlugin::Country() {
  if (!_currentActivity || !_currentActivity->HasActivity()) return "";
  return _currentActivity->CallString("getCountry", {});
}

std::string AndroidNativePlugin::Language() {
  if (!_currentActivity || !_currentActivity->HasActivity()) return "";
  return _currentActivity->CallString("getLanguage", {});
}

// Returns whole megabytes, rounded down. Zero stands for an unknown amount as well as for less
// than one megabyte, so a caller should not read it as a full device.
std::int32_t AndroidNativePlugin::FreeSpace() {
  if (!_currentActivity) return 0;
  const std::optional<std::int32_t> level = _currentActivity->StaticInt(kVersionClass, kSdkLevelField);
  if (!level) return 0;
  const std::string path =
      EntryPointBase::Current ? EntryPointBase::Current->Scene().Platform().PersistentDataPath().string() : "";
  // Level 17 uses the older pair of methods and level 18 the long pair, which Android does not
  // offer before that level.
  const bool longMethods = *level >= kLongStorageSdkLevel;
  const std::optional<std::int64_t> bytes =
      longMethods ? _currentActivity->FreeBytes(path, "getAvailableBlocksLong", "getBlockSizeLong", true)
                  : _currentActivity->FreeBytes(path, "getAvailableBlocks", "getBlockSize", false);
  if (!bytes || *bytes <= 0) return 0;
  // For example, 104857600 bytes give 100, and 1500000 bytes give about 1.43, which the final cast
  // cuts to 1.
  const float megabytes = static_cast<float>(*bytes) * kBytesToMegabytes;
  // Beyond the 32-bit range the conversion would be undefined.
  if (megabytes >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
    // As a float the 32-bit maximum rounds up to 2147483648, so equality must be caught here too;
    // any smaller float fits the cast below.
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(megabytes);
}

}  // namespace tovrin
