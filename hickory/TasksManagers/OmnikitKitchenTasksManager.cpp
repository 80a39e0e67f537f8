/*
 * Cuts a round's questions out of the host's fixed list and swaps the page's buttons for the
 * host's home button.
 */
#include "hickory/TasksManagers/OmnikitKitchenTasksManager.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"

namespace hickory {

std::optional<std::vector<ClockState>> OmnikitKitchenTasksManager::GetStates(int currentRound) {
  const auto first = static_cast<std::size_t>(currentRound) * kStatesPerRound;
  // The sign is tested first because a negative round wraps to a huge unsigned index above. Round
  // 2 starts at entry 6 and needs 9 entries; with 8 it throws.
  if (currentRound < 0 || ClockStates.size() < first + kStatesPerRound) {
    throw std::out_of_range("round " + std::to_string(currentRound) + " needs " +
                            std::to_string((currentRound + 1) * kStatesPerRound) + " fixed tasks, the asset holds " +
                            std::to_string(ClockStates.size()));
  }
  return std::vector<ClockState>(ClockStates.begin() + static_cast<std::ptrdiff_t>(first),
                                 ClockStates.begin() + static_cast<std::ptrdiff_t>(first + kStatesPerRound));
}

void OmnikitKitchenTasksManager::SetNavigationButtons(const std::vector<engine::SceneObject*>& navigationButtons,
                                                      engine::Scene& scene, tovrin::Position homeButtonPosition) {
  for (engine::SceneObject* button : navigationButtons) {
    // Null entries in the list are skipped.
    if (button) button->SetActive(false);
  }
  InitHomeButton(scene, homeButtonPosition);
}

}  // namespace hickory
