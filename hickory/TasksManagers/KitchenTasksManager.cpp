/*
 * Draws whole-hour questions through a temporary factory, so nothing carries over between calls.
 */
#include "hickory/TasksManagers/KitchenTasksManager.h"

#include "hickory/TaskFactory.h"

namespace hickory {

std::optional<std::vector<ClockState>> KitchenTasksManager::GetStates(int currentRound) {
  return TaskFactory(_random).HoursTasks(kStatesPerRound);
}

}  // namespace hickory
