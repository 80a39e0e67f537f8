#include "hickory/Pages/PlayRoom/Balloon.h"

#include <utility>

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Scene.h"

namespace hickory {

void Balloon::ShowFrame(int frame) {
  _frame = frame;
  if (View) View->SetSpriteName(Prefix + std::to_string(frame));
}

void Balloon::StopAnimation() {
  if (tovrin::DispatcherTimer* frames = _popAnimator.Get()) {
    frames->Stop();
    Scene().Destroy(*frames);
  }
  _popAnimator.Reset();
}

bool Balloon::IsPopping() const { return _popAnimator && _popAnimator->IsEnabled; }

void Balloon::Init() {
  StopAnimation();
  ShowFrame(kWholeFrame);
}

void Balloon::PopAnimation(Callback callback) {
  StopAnimation();
  _frame = kWholeFrame;

  tovrin::DispatcherTimer& frames = Object().AddComponent<tovrin::DispatcherTimer>();
  frames.Interval = kFrameInterval;
  frames.IsLooped = true;
  frames.DestroyOnDisable = true;
  const engine::Ref<Balloon> self(this);
  frames.Tick.Add([self, callback = std::move(callback)](tovrin::DispatcherTimer& timer) {
    if (!self) return;
    self->ShowFrame(self->_frame + 1);
    if (self->_frame < kBurstFrame) return;
    timer.Stop();
    if (callback) callback();
  });
  _popAnimator = frames;
  frames.Begin();
}

}  // namespace hickory
