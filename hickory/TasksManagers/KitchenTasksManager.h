#pragma once

#include <optional>
#include <vector>

#include "engine/Random.h"
#include "hickory/ClockState.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"

namespace hickory {

// The kitchen's manager: three new whole-hour questions for every lock.
class KitchenTasksManager : public HickoryTasksManager {
 public:
  static constexpr int kStatesPerRound = 3;

  // `random` is the scene's shared generator, which outlives the asset.
  explicit KitchenTasksManager(engine::Random& random) : _random(random) {}

  // Three different hours, 1 to 11, on the hour; the round does not matter.
  std::optional<std::vector<ClockState>> GetStates(int currentRound) override;

 private:
  engine::Random& _random;
};

}  // namespace hickory
