#pragma once

#include <memory>

#include "TovrinLib/Core/Omnikit/TasksManagerBase.h"

namespace tovrin {

// A page that a host app can hand its own task manager to.
class IModule {
 public:
  virtual ~IModule() = default;

  virtual void SetTasksManager(std::shared_ptr<TasksManagerBase> tasksManager) = 0;
};

}  // namespace tovrin
