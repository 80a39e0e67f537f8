#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "TovrinLib/Core/Omnikit/ModuleStarterBase.h"

namespace hickory {

// The game's module starter. A standalone build starts nothing: the host
// app's exercises map to the game's four kinds of time, and starting one is
// left for the host build to fill in.
class ModuleStarter : public tovrin::ModuleStarterBase {
 public:
  using Starter = std::function<void(const std::string& appName, const std::string& exerciseName,
                                     const nlohmann::json& parameters)>;

  // Enabled as it is made, as a loaded asset is.
  ModuleStarter();
  // The starters call back into this object, so it stays where it was made.
  ModuleStarter(const ModuleStarter&) = delete;
  ModuleStarter& operator=(const ModuleStarter&) = delete;

  // The exercises the game offers, each named after itself: "hours",
  // "halfHours", "quarterHours" and "minutes".
  std::map<std::string, std::string> modules;

  // Sets up the exercises that have a starter of their own.
  void OnEnable();

  // An exercise with a starter of its own runs it; any other goes to the base.
  void StartModule(const std::string& appName, const std::string& exerciseName,
                   const nlohmann::json& parameters) override;
  // None: the game needs no resource bundles beyond its own.
  std::optional<std::vector<std::string>> GetModuleAssetBundles(const std::string& appName,
                                                                const std::string& exerciseName,
                                                                const nlohmann::json& parameters) override;

  void StartHours(const std::string& appName, const std::string& exerciseName, const nlohmann::json& parameters) {}

 private:
  std::map<std::string, Starter> _customStarters;
};

}  // namespace hickory
