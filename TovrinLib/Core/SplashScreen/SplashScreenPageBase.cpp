/*
 * Times the splash and then fades it out. StartHide puts a timer on the splash's own object; its
 * tick calls BeginFade, which adds a storyboard to the same object, and the end of that storyboard
 * raises FinishHideEvent and destroys the object with everything on it.
 */
#include "TovrinLib/Core/SplashScreen/SplashScreenPageBase.h"

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Bind.h"
#include "engine/Scene.h"

namespace tovrin {

std::shared_ptr<engine::Texture> SplashScreenPageBase::LoadingTextValue;

void SplashScreenPageBase::OnStartHideEvent() { StartHideEvent.Raise(); }

void SplashScreenPageBase::OnFinishHideEvent() { FinishHideEvent.Raise(); }

void SplashScreenPageBase::StartHide(engine::Duration timeToShow) {
  // The given time replaces TimeToShowSeconds, so a later StartHide without an argument uses it
  // too.
  TimeToShowSeconds = static_cast<float>(engine::DurationToSeconds(timeToShow));
  StartHide();
}

void SplashScreenPageBase::StartHide() {
  // A count still running is dropped first, so the full wait starts over and the old timer cannot
  // begin a fade of its own.
  if (DispatcherTimer* counting = _showTimer.Get()) Scene().Destroy(*counting);

  DispatcherTimer& timer = Object().AddComponent<DispatcherTimer>();
  timer.Interval = engine::SecondsToDuration(TimeToShowSeconds);
  _showTick = timer.Tick.Connect(engine::Bind(*this, [](SplashScreenPageBase& self, DispatcherTimer& ticked) {
    self.Scene().Destroy(ticked);
    self.BeginFade();
  }));
  _showTimer = timer;
  timer.Begin();
}

void SplashScreenPageBase::BeginFade() {
  auto fade = std::make_shared<DoubleAnimation>();
  fade->From = 1.0f;
  fade->To = 0.0f;
  fade->Duration = engine::SecondsToDuration(TimeToDissolutionSeconds);
  // Kept on the fade, which its storyboard owns: an animation nobody listens
  // to never runs out, and the storyboard would stay on the object for good.
  fade->Tick.Add(engine::Bind(*this, [](SplashScreenPageBase& self, float value) { self.AnimationTick.Raise(value); }));

  Storyboard& storyboard = Object().AddComponent<Storyboard>();
  storyboard.Children.push_back(std::move(fade));
  _fading.push_back(storyboard.Completed.Connect(engine::Bind(*this, [](SplashScreenPageBase& self) {
    // FinishHideEvent belongs to this component, so it is raised before the object is destroyed.
    self.OnFinishHideEvent();
    self.FinalizeSpalsh();
  })));
  _fade = storyboard;

  OnStartHideEvent();
  storyboard.Begin();
}

void SplashScreenPageBase::FinalizeSpalsh() { Scene().Destroy(Object()); }

}  // namespace tovrin
