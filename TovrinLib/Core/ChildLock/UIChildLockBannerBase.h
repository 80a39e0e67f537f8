#pragma once

#include "engine/Component.h"

namespace tovrin {

class UIButtonLockableBase;

// The banner that a held child-locked button shows. There is at most one;
// the lockable buttons create it, move it between them and destroy it.
class UIChildLockBannerBase : public engine::Component {
 public:
  // First shown for `button`, right after the banner was created.
  virtual void Show(UIButtonLockableBase& button) = 0;
  // Moved over from another button.
  virtual void Reattach(UIButtonLockableBase& button) = 0;
  // The same button is pressed again while the banner still shows.
  virtual void Restart(UIButtonLockableBase& button) = 0;
  // The hold was abandoned: stop counting and fade away later.
  virtual void Finish() = 0;
};

}  // namespace tovrin
