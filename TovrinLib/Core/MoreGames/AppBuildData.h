#pragma once

#include <string>
#include <vector>

namespace tovrin {

// One of the maker's apps in one store build, or the app's defaults.
struct AppBuildData {
  // The store's id of the app.
  std::string Id;
  std::string Name;
  // Looked up among the more-games panel's icons.
  std::string Icon;
  // Used instead of Id when set.
  std::string RedirectId;
  // Short names of apps.
  std::vector<std::string> RelatedApps;
  std::vector<std::string> OtherApps;
  std::vector<std::string> Promo;
  // Language codes.
  std::vector<std::string> Languages;

  // The id a store link takes.
  const std::string& IdOrRedirectId() const { return RedirectId.empty() ? Id : RedirectId; }
};

}  // namespace tovrin
