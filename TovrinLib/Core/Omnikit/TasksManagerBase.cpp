/*
 * Stores the served page in PageBase, replacing the one set before.
 */
#include "TovrinLib/Core/Omnikit/TasksManagerBase.h"

#include "TovrinLib/Core/Pages/NavigationControl.h"

namespace tovrin {

void TasksManagerBase::SetPageBase(NavigationControl* pageBase) { PageBase = pageBase; }

}  // namespace tovrin
