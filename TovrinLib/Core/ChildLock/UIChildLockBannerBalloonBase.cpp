/*
 * Ties one banner to the button being held: a looping timer counts down, a storyboard swells the
 * button, and a second timer later leads to the fade. Show is the common entry, also for Reattach
 * and Restart: it draws the banner, restarts the count and the swell, and has the subclass prepare
 * the fade. Finish ends the count, shrinks the button and starts the wait, whose tick begins the
 * prepared fade.
 */
#include "TovrinLib/Core/ChildLock/UIChildLockBannerBalloonBase.h"

#include <memory>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Bind.h"
#include "engine/Scene.h"

namespace tovrin {

void UIChildLockBannerBalloonBase::OnCreate() { Init(); }

void UIChildLockBannerBalloonBase::Show(UIButtonLockableBase& button) {
  if (_currentButton != &button) {
    // The scale is the button's own only before the banner first touches it;
    // a button the banner leaves gets its own back.
    if (Storyboard* scaling = _scalingStoryboard.Get()) scaling->Stop();
    // The storyboard has to stop first, because its next tick would write the swell over the scale
    // restored here.
    if (UIButtonLockableBase* previous = _currentButton.Get()) previous->Object().SetLocalScale(_initScaleOfButton);
    _currentButton = button;
    _initScaleOfButton = button.Object().LocalScale();
  }

  DrawBanner(button);
  StartCountdown();
  ScaleButton(1.0f, kHeldButtonScale);
  CreateHideAnimation();
}

void UIChildLockBannerBalloonBase::Reattach(UIButtonLockableBase& button) { Show(button); }

void UIChildLockBannerBalloonBase::Restart(UIButtonLockableBase& button) { Show(button); }

void UIChildLockBannerBalloonBase::Finish() {
  StopCountdown();
  ShowCount(kCountdownFrom);
  ScaleButton(kHeldButtonScale, 1.0f);
  // A banner built without its fade timer simply stays until the lock removes it.
  if (DispatcherTimer* timer = _timerBeforeHide.Get()) timer->Begin();
}

void UIChildLockBannerBalloonBase::SetUpHideTimer() {
  // Init runs this before StartCountdown adds its own DispatcherTimer to the same object; later
  // on, the lookup could return the countdown's timer instead.
  DispatcherTimer* timer = Object().GetComponent<DispatcherTimer>();
  if (!timer) timer = &Object().AddComponent<DispatcherTimer>();
  timer->Interval = engine::Duration(MillisecondsBeforeHide);
  timer->DestroyOnDisable = false;
  _hideTick = timer->Tick.Connect(engine::Bind(*this, [](UIChildLockBannerBalloonBase& self, DispatcherTimer& ticking) {
    if (Storyboard* hide = self._hideStoryboard.Get()) hide->Begin();
    // The wait is for one tick only; the next Finish calls Begin again.
    ticking.IsEnabled = false;
  }));
  _timerBeforeHide = timer;
}

void UIChildLockBannerBalloonBase::RemoveBanner() {
  // Once OnDestroy has put the button's scale back, no tick of the swell may write to it again.
  if (Storyboard* scaling = _scalingStoryboard.Get()) scaling->Stop();
  Scene().Destroy(Object());
}

void UIChildLockBannerBalloonBase::OnDestroy() {
  if (UIButtonLockableBase* button = _currentButton.Get()) button->Object().SetLocalScale(_initScaleOfButton);
}

// --- Countdown ------------------------------------------------------------------

void UIChildLockBannerBalloonBase::StartCountdown() {
  // A count left from an earlier press goes first, so that two timers never lower _seconds
  // together.
  StopCountdown();
  ShowCount(kCountdownFrom);

  DispatcherTimer& timer = Object().AddComponent<DispatcherTimer>();
  timer.Interval = kCountdownStep;
  timer.IsLooped = true;
  _countdownTick = timer.Tick.Connect(engine::Bind(*this, [](UIChildLockBannerBalloonBase& self, DispatcherTimer& ticking) {
    self.ShowCount(self._seconds - 1);
    // 3 shows at once, 2 after 700 ms and 1 after 1400 ms; that second tick ends the loop, so 0 is
    // never shown.
    if (self._seconds <= 1) ticking.Stop();
  }));
  timer.Begin();
  _countdownTimer = timer;
}

void UIChildLockBannerBalloonBase::StopCountdown() {
  if (DispatcherTimer* timer = _countdownTimer.Get()) {
    timer->Stop();
    Scene().Destroy(*timer);
  }
  _countdownTimer.Reset();
}

void UIChildLockBannerBalloonBase::ShowCount(std::int32_t seconds) {
  _seconds = seconds;
  SetSeconds(seconds);
  SetSuffix(seconds);
}

// --- Button scale -----------------------------------------------------------------

void UIChildLockBannerBalloonBase::ScaleButton(float from, float to) {
  if (Storyboard* scaling = _scalingStoryboard.Get()) scaling->Stop();
  UIButtonLockableBase* button = _currentButton.Get();
  if (!button) return;

  auto scale = std::make_shared<DoubleAnimation>();
  scale->From = from;
  scale->To = to;
  scale->Duration = kButtonScaleTime;
  // The Ref is checked on every tick, so a button destroyed within the 100 ms is left alone.
  scale->Tick.Add([target = engine::Ref<engine::SceneObject>(button->Object())](float value) {
    if (engine::SceneObject* object = target.Get()) object->SetLocalScale({value, value, value});
  });

  Storyboard& storyboard = Object().AddComponent<Storyboard>();
  storyboard.Children.push_back(std::move(scale));
  storyboard.Begin();
  _scalingStoryboard = storyboard;
}

}  // namespace tovrin
