#pragma once

#include <string>

#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "engine/Connection.h"

namespace tovrin {

// The lockable button on the widget toolkit: the toolkit's press, release,
// drag-out and click on its object drive the lock.
class UIButtonLockable : public UIButtonLockableBase {
 public:
  void FinishBanner() override;

 protected:
  void OnCreate() override;

 private:
  engine::Connection _press;
  engine::Connection _release;
  engine::Connection _dragOut;
  engine::Connection _click;
};

}  // namespace tovrin
