#pragma once

#include <cstdint>

#include "TovrinLib/Core/Promotions/NotifyStatus.h"
#include "engine/Event.h"

namespace tovrin {

// One kind of message a notification queue may offer: whether it has
// something to show, and showing it in a pop-up.
class NotifyHelperBase {
 public:
  virtual ~NotifyHelperBase() = default;

  // Larger is more important.
  std::int32_t Priority() const { return _priority; }
  void SetPriority(std::int32_t priority) { _priority = priority; }
  NotifyStatus Status() const { return _status; }
  void SetStatus(NotifyStatus status) { _status = status; }

  // Raised when the helper's pop-up has closed.
  engine::Event<> PopUpClosedEvent{"PopUpClosedEvent"};

  virtual void Init() = 0;
  // True when a pop-up is now showing.
  virtual bool ShowPopUp() = 0;
  virtual bool NeedShowPopUp() const = 0;
  virtual void UnloadResoursesIfNotShowed() = 0;
  virtual void OnPopUpClosedEvent() { PopUpClosedEvent.Raise(); }

 private:
  std::int32_t _priority = 0;
  NotifyStatus _status = NotifyStatus::Optional;
};

}  // namespace tovrin
