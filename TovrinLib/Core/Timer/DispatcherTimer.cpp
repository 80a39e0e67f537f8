#include "TovrinLib/Core/Timer/DispatcherTimer.h"

#include "engine/Scene.h"

namespace tovrin {

void DispatcherTimer::Begin() {
  IsEnabled = true;
  if (Interval <= engine::Duration::zero() && IntervalMilliseconds > 0) {
    Interval = engine::Duration(IntervalMilliseconds);
  }
  _currectTimerState = Interval;
}

void DispatcherTimer::Stop() { IsEnabled = false; }

void DispatcherTimer::OnTick() { Tick.Raise(*this); }

void DispatcherTimer::OnFixedUpdate() {
  if (!IsEnabled) return;

  _currectTimerState -= engine::SecondsToDuration(Scene().Time().DeltaTime());
  if (_currectTimerState >= engine::Duration::zero()) return;

  // Rearmed before the listeners run, so time that overshot is dropped and a
  // listener's new Interval applies from the tick after next.
  _currectTimerState = Interval;
  OnTick();
  if (!IsLooped) IsEnabled = false;
}

void DispatcherTimer::OnDisable() {
  if (StopOnDisable) IsEnabled = false;
  if (DestroyOnDisable) Scene().Destroy(*this);
}

}  // namespace tovrin
