#pragma once

#include <optional>
#include <vector>

#include "hickory/ClockState.h"
#include "hickory/TasksManagers/KitchenTasksManager.h"

namespace hickory {

// The kitchen's manager when a host app runs the game: the questions are the
// host's fixed list, three a lock, and the host's buttons replace the page's.
class OmnikitKitchenTasksManager : public KitchenTasksManager {
 public:
  using KitchenTasksManager::KitchenTasksManager;

  // Three for each round the kitchen plays, in the order they are asked.
  std::vector<ClockState> ClockStates;

  // Entries 3 · round to 3 · round + 2, as stored. A list too short for the
  // round throws std::out_of_range.
  std::optional<std::vector<ClockState>> GetStates(int currentRound) override;

  // Hides the page's own buttons, then asks the host for its home button.
  void SetNavigationButtons(const std::vector<engine::SceneObject*>& navigationButtons, engine::Scene& scene,
                            tovrin::Position homeButtonPosition) override;
};

}  // namespace hickory
