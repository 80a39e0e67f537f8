#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "TovrinLib/Core/Omnikit/TasksManagerBase.h"
#include "hickory/ClockState.h"

namespace hickory {

// The task manager of a clock room: whether the child may turn the minute
// hand there, and the room's questions where the manager chooses them.
class HickoryTasksManager : public tovrin::TasksManagerBase {
 public:
  // False locks the minute hand, and the hour hand's hint then shows.
  bool CanMoveMinutesArrow = true;

  // None: the room draws its questions from the task factory itself.
  virtual std::optional<std::vector<ClockState>> GetStates(int currentRound);

  // The room manager in what a host hands to a room's SetTasksManager; null,
  // with an error line naming `room`, when it is none of this game's.
  static std::shared_ptr<HickoryTasksManager> FromModule(std::shared_ptr<tovrin::TasksManagerBase> tasksManager,
                                                         std::string_view room);
};

}  // namespace hickory
