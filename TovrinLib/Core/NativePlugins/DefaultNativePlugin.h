#pragma once

#include "TovrinLib/Core/NativePlugins/INativePlugin.h"

namespace tovrin {

// Where there is no phone and nobody listens: actions do nothing, questions
// get the answers of an English-speaking device without the maker's apps.
class DefaultNativePlugin : public INativePlugin {
 public:
  void Vibrate(std::int64_t) override {}
  void RateThisApp() override {}
  void OpenAppPage() override {}
  void RunOtherApp(const std::string&) override {}
  void ShowOtherApp(const std::string&) override {}
  void ShowPublisherApps() override {}
  void ShowPublisherApps(const std::string&) override {}
  std::int32_t CountInstalledApps(const std::vector<std::string>&) override { return 0; }
  bool IsAppInstalled(const std::string&) override { return false; }
  std::string Country() override { return "US"; }
  std::string Language() override { return "en"; }
  // 0: there is no honest figure to give without a device.
  std::int32_t FreeSpace() override;
};

}  // namespace tovrin
