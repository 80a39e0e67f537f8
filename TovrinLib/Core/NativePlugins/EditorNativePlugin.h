#pragma once

#include "TovrinLib/Core/NativePlugins/INativePlugin.h"

namespace tovrin {

// The desktop's plugin: every call leaves one line in the log, so that a
// person at the desk and the tests can see what a phone would have been asked.
class EditorNativePlugin : public INativePlugin {
 public:
  static constexpr std::int32_t kFreeSpaceMegabytes = 1000;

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
};

}  // namespace tovrin
