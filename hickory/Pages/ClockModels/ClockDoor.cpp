/*
 * Plays a door's sprite frames forwards or backwards with two looping timers that share one frame
 * index. CloseDoor comes first, since it counts the frames, and without a count both animations
 * only log and call back. Neither animation stops the other's timer, so start one after the other
 * has called back.
 */
#include "hickory/Pages/ClockModels/ClockDoor.h"

#include <utility>

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace hickory {

void ClockDoor::OnCreate() { EnsureTimers(); }

void ClockDoor::EnsureTimers() {
  // Made lazily too, so a door that is animated before it was ever active still works.
  if (!_openingTimer) {
    auto& timer = Object().AddComponent<tovrin::DispatcherTimer>();
    timer.IsLooped = true;
    // The handler holds a Ref and tests it, so a tick after the door is gone does nothing.
    timer.Tick.Add([self = engine::Ref<ClockDoor>(this)](tovrin::DispatcherTimer& t) {
      if (self) self->OnOpeningTick(t);
    });
    _openingTimer = timer;
  }
  if (!_closingTimer) {
    auto& timer = Object().AddComponent<tovrin::DispatcherTimer>();
    timer.IsLooped = true;
    timer.Tick.Add([self = engine::Ref<ClockDoor>(this)](tovrin::DispatcherTimer& t) {
      if (self) self->OnClosingTick(t);
    });
    _closingTimer = timer;
  }
}

void ClockDoor::CloseDoor() {
  if (DoorView) DoorView->SetAtlas(DoorAtlas);
  // A null atlas counts as no frames.
  _countSprites = DoorAtlas ? static_cast<std::int32_t>(DoorAtlas->SpriteNamesStartingWith(FileNamePrefix).size()) : 0;
  if (_countSprites == 0) {
    engine::Log::Error(Describe() + ": the door atlas has no frames named '" + FileNamePrefix + "'");
  }
  ShowFrame(0);
}

bool ClockDoor::CanAnimate(std::string_view what) const {
  if (_countSprites > 0) return true;
  engine::Log::Error(Describe() + ": no door frames '" + FileNamePrefix + "' to " + std::string(what) +
                     "; calling back at once");
  return false;
}

void ClockDoor::ShowFrame(std::int32_t index) {
  _currentSpriteIndex = index;
  if (DoorView) DoorView->SetSpriteName(FileNamePrefix + std::to_string(index));
}

void ClockDoor::AnimateOpening(Callback openingCallback) {
  if (!CanAnimate("open")) {
    if (openingCallback) openingCallback();
    return;
  }
  EnsureTimers();
  // CanAnimate has ruled out a zero count, so the division is sound. Six frames give 0.1 seconds a
  // step: from frame 0, five ticks show frames 1 to 5 and the sixth calls back.
  _openingTimer->Interval = engine::SecondsToDuration(kAnimationSeconds / _countSprites);
  // Replaces any earlier callback. It is not cleared after running, so whatever it captures lives
  // until the next opening or the door's end.
  _openingCallback = std::move(openingCallback);
  _openingTimer->Begin();
}

void ClockDoor::AnimateClosing(Callback closingCallback) {
  if (!CanAnimate("close")) {
    if (closingCallback) closingCallback();
    return;
  }
  EnsureTimers();
  _closingTimer->Interval = engine::SecondsToDuration(kAnimationSeconds / _countSprites);
  _closingCallback = std::move(closingCallback);
  _closingTimer->Begin();
}

void ClockDoor::OnOpeningTick(tovrin::DispatcherTimer& timer) {
  if (_currentSpriteIndex + 1 < _countSprites) {
    ShowFrame(_currentSpriteIndex + 1);
    return;
  }
  // Leaves the index one past the last frame, 6 for six frames, so the first closing tick shows
  // frame 5, which is already on screen. Closing from there takes seven ticks: six frames, then
  // the callback.
  ++_currentSpriteIndex;
  // Stopped first and called through a copy: the callback may start the door again.
  timer.Stop();
  if (Callback callback = _openingCallback) callback();
}

void ClockDoor::OnClosingTick(tovrin::DispatcherTimer& timer) {
  if (_currentSpriteIndex - 1 >= 0) {
    ShowFrame(_currentSpriteIndex - 1);
    return;
  }
  // Ends at -1, the mirror of the opening, so the next opening begins by showing frame 0 again.
  --_currentSpriteIndex;
  timer.Stop();
  if (Callback callback = _closingCallback) callback();
}

}  // namespace hickory
