/*
 * Plays a balloon's burst by stepping the number in its sprite name on a repeating timer, kept in
 * a slot so that Init can drop it.
 */
#include "hickory/Pages/PlayRoom/Balloon.h"

#include <utility>

namespace hickory {

void Balloon::ShowFrame(int frame) {
  _frame = frame;
  if (View) View->SetSpriteName(Prefix + std::to_string(frame));
}

bool Balloon::IsPopping() const { return _popAnimator && _popAnimator->IsEnabled; }

void Balloon::Init() {
  _popAnimator.Clear();
  ShowFrame(kWholeFrame);
}

void Balloon::PopAnimation(Callback callback) {
  _frame = kWholeFrame;
  auto tick = [this, callback = std::move(callback)](tovrin::DispatcherTimer& timer) {
    ShowFrame(_frame + 1);
    // From frame 1 the seventh tick reaches 8, after 420 ms; earlier ticks return here.
    if (_frame < kBurstFrame) return;
    timer.Stop();
    if (callback) callback();
  };
  tovrin::DispatcherTimer& frames = _popAnimator.Replace(*this, kFrameInterval, true, std::move(tick));
  frames.DestroyOnDisable = true;
  frames.Begin();
}

}  // namespace hickory
