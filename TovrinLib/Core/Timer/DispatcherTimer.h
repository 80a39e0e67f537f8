#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Time.h"

namespace tovrin {

// Does something later, or again and again: counts down on the engine's
// fixed step and raises Tick when the interval has run out. Ticks are
// therefore quantised to the fixed step: with interval I and step s the first
// tick comes after floor(I / s) + 1 steps. The countdown is kept in whole
// milliseconds, as intervals are, so that holds for every interval; seconds
// in a float drift by a step on some (500 ms would tick after 25 steps).
class DispatcherTimer : public engine::Component {
 public:
  // Scene-editor form of the interval; used only when Interval is not positive at Begin.
  std::int32_t IntervalMilliseconds = 0;
  // From Begin to the first tick, and between ticks.
  engine::Duration Interval{0};
  // Counting; callers may clear it directly to pause.
  bool IsEnabled = false;
  // Keep ticking after the first tick.
  bool IsLooped = false;
  bool StopOnDisable = true;
  // Remove the timer when its object or the timer itself is disabled.
  bool DestroyOnDisable = false;
  engine::Event<DispatcherTimer&> Tick{"Tick"};

  // Starts counting, or restarts the countdown of a running timer.
  void Begin();
  // Pauses; the countdown is kept until the next Begin resets it.
  void Stop();

  std::string TypeName() const override { return "DispatcherTimer"; }

 protected:
  virtual void OnTick();

  void OnFixedUpdate() override;
  void OnDisable() override;

 private:
  // Time left until the next tick.
  engine::Duration _currectTimerState{0};
};

}  // namespace tovrin
