#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tovrin {

class EntryPointBase;

// The asset a host app calls to start one of the game's exercises by name.
// `parameters` is the host's JSON object; what it holds is between the host
// and the game.
class ModuleStarterBase {
 public:
  virtual ~ModuleStarterBase() = default;

  virtual void StartModule(const std::string& appName, const std::string& exerciseName,
                           const nlohmann::json& parameters) {}
  // The extra resource bundles the exercise needs; none when it needs none.
  virtual std::optional<std::vector<std::string>> GetModuleAssetBundles(const std::string& appName,
                                                                        const std::string& exerciseName,
                                                                        const nlohmann::json& parameters) = 0;
  // Before start-up: the host shows its own screens, so the game shows neither
  // its splash nor its loading screen.
  virtual void PrepareApp(EntryPointBase& entryPointBase);
};

}  // namespace tovrin
