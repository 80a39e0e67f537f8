#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrin {

// What the game asks of the phone's own side: store pages, the maker's other
// apps, the country and language, vibration, free storage.
class INativePlugin {
 public:
  virtual ~INativePlugin() = default;

  virtual void Vibrate(std::int64_t milliseconds) = 0;
  virtual void RateThisApp() = 0;
  virtual void OpenAppPage() = 0;
  virtual void RunOtherApp(const std::string& appId) = 0;
  virtual void ShowOtherApp(const std::string& appId) = 0;
  virtual void ShowPublisherApps() = 0;
  virtual void ShowPublisherApps(const std::string& publisherName) = 0;
  virtual std::int32_t CountInstalledApps(const std::vector<std::string>& appIds) = 0;
  virtual bool IsAppInstalled(const std::string& appId) = 0;
  virtual std::string Country() = 0;
  virtual std::string Language() = 0;
  virtual std::int32_t FreeSpace() = 0;
};

}  // namespace tovrin
