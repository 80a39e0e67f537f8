/*
 * Routes an exercise to a starter registered under its name, or to the base class when there is
 * none. The table is filled during construction, so StartModule works at once.
 */
#include "hickory/TasksManagers/ModuleStarter.h"

#include <nlohmann/json.hpp>

namespace hickory {

ModuleStarter::ModuleStarter() {
  for (const char* exercise : {"hours", "halfHours", "quarterHours", "minutes"}) modules[exercise] = exercise;
  OnEnable();
}

void ModuleStarter::OnEnable() {
  // Assigning the whole map makes a repeated call harmless: old entries are replaced.
  _customStarters = {
      {"hours", [this](const std::string& app, const std::string& exercise, const nlohmann::json& parameters) {
         StartHours(app, exercise, parameters);
       }}};
}

void ModuleStarter::StartModule(const std::string& appName, const std::string& exerciseName,
                                const nlohmann::json& parameters) {
  const auto starter = _customStarters.find(exerciseName);
  // A match returns before the base call, so "hours" ends in StartHours and "minutes" goes to the
  // base.
  if (starter != _customStarters.end()) {
    starter->second(appName, exerciseName, parameters);
    return;
  }
  ModuleStarterBase::StartModule(appName, exerciseName, parameters);
}

std::optional<std::vector<std::string>> ModuleStarter::GetModuleAssetBundles(const std::string& appName,
                                                                             const std::string& exerciseName,
                                                                             const nlohmann::json& parameters) {
  return std::nullopt;
}

}  // namespace hickory
