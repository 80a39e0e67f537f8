#pragma once

#include <cstdint>
#include <string>

#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "engine/Ref.h"

namespace toolkit {
class TouchListener;
}

namespace tovrin {

// The lockable button on the widget toolkit: the toolkit's press, release,
// drag-out and click on its object drive the lock.
class UIButtonLockable : public UIButtonLockableBase {
 public:
  void FinishBanner() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<toolkit::TouchListener> _listener;
  std::uint64_t _pressListener = 0;
  std::uint64_t _releaseListener = 0;
  std::uint64_t _dragOutListener = 0;
  std::uint64_t _clickListener = 0;
};

}  // namespace tovrin
