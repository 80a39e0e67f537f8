/*
 * Gives the default of no question list, and narrows a host's generic task manager to a room
 * manager, logging the reason when it cannot.
 */
#include "hickory/TasksManagers/HickoryTasksManager.h"

#include <string>
#include <utility>

#include "engine/Log.h"

namespace hickory {

std::optional<std::vector<ClockState>> HickoryTasksManager::GetStates(int currentRound) { return std::nullopt; }

std::shared_ptr<HickoryTasksManager> HickoryTasksManager::FromModule(
    std::shared_ptr<tovrin::TasksManagerBase> tasksManager, std::string_view room) {
  if (!tasksManager) {
    engine::Log::Error(std::string(room) + ": the host gave no task manager; the room keeps its own");
    return nullptr;
  }
  // The result shares ownership with the host's pointer; callers must handle null.
  auto manager = std::dynamic_pointer_cast<HickoryTasksManager>(std::move(tasksManager));
  if (!manager) {
    engine::Log::Error(std::string(room) + ": the host's task manager is not a room manager; the room keeps its own");
  }
  return manager;
}

}  // namespace hickory
