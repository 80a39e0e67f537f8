#pragma once

#include <type_traits>
#include <utility>

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Slot.h"
#include "engine/Time.h"

namespace tovrin {

// The one timer a component keeps for one purpose, made anew each time it is
// started: the one before is stopped and destroyed.
class TimerSlot : public engine::Slot<DispatcherTimer> {
 public:
  // A new timer on `owner`'s object, not begun yet. `tick` (taking the timer,
  // or nothing) runs only while `owner` exists: the timer shares the owner's
  // object, not its lifetime.
  template <typename F>
  DispatcherTimer& Replace(engine::Component& owner, engine::Duration interval, bool looped, F tick) {
    DispatcherTimer& timer = engine::Slot<DispatcherTimer>::Replace(owner.Object());
    timer.Interval = interval;
    timer.IsLooped = looped;
    timer.Tick.Add([owner = engine::Ref<engine::Component>(owner), tick = std::move(tick)](DispatcherTimer& t) mutable {
      if (!owner) return;
      if constexpr (std::is_invocable_v<F&, DispatcherTimer&>) {
        tick(t);
      } else {
        tick();
      }
    });
    return timer;
  }
};

}  // namespace tovrin
