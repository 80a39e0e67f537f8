/*
 * Scales the bird out of and into the clock with storyboards, and steps its beak frames with a
 * looping timer. Both scale animations are built by one helper, which hands the storyboard back
 * unstarted so that the caller can attach its completion handler before Begin. The beak runs apart
 * from them: ShowOpenMouthAnimation starts the timer, OnBeakTick advances the frame index and
 * stops it, and CloseMouth resets the index for the next opening.
 */
#include "hickory/Pages/ClockModels/ClockBird.h"

#include <string_view>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/EasingFunction/CubicEase.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Scene.h"

namespace hickory {

namespace {

constexpr std::string_view kCuckooSound = "SoundsEffects/Act.1&2 cuckoo";

}  // namespace

void ClockBird::OnCreate() { EnsureTimer(); }

// Creates the timer and its tick handler once; later calls return at once, so a tick never
// advances two frames.
void ClockBird::EnsureTimer() {
  if (_animationTimer) return;
  auto& timer = Object().AddComponent<tovrin::DispatcherTimer>();
  timer.Interval = kBeakFrameInterval;
  timer.IsLooped = true;
  timer.Tick.Add([self = engine::Ref<ClockBird>(this)](tovrin::DispatcherTimer& t) {
    if (self) self->OnBeakTick(t);
  });
  _animationTimer = timer;
}

void ClockBird::OnBeakTick(tovrin::DispatcherTimer& timer) {
  ++_currentSpriteIndex;
  // Frames count from 1, and frame 1 is already showing. With CountSprites 4, three ticks show 2,
  // 3 and 4, and the fourth raises the index to 5 and stops. The index stays there, so without
  // CloseMouth another opening would stop on its first tick.
  if (_currentSpriteIndex > CountSprites) {
    timer.Stop();
    return;
  }
  if (Mouth) Mouth->SetSpriteName(MouthSpritePrefix + std::to_string(_currentSpriteIndex));
}

void ClockBird::ShowOpenMouthAnimation() {
  IsMouthOpened = true;
  EnsureTimer();
  _animationTimer->Begin();
}

void ClockBird::CloseMouth() {
  IsMouthOpened = false;
  if (Mouth) Mouth->SetAtlas(Atlas);
  _currentSpriteIndex = 1;
  if (Mouth) Mouth->SetSpriteName(MouthSpritePrefix + "1");
}

void ClockBird::ScaleTo(float value) { Object().SetLocalScale({value, value, 0.0f}); }

tovrin::Storyboard& ClockBird::ScaleStoryboard(engine::Ref<tovrin::Storyboard>& slot, float from, float to,
                                               engine::Duration duration, bool easeIn) {
  // The slot's earlier storyboard is destroyed first, so repeated showings neither pile up
  // components nor leave an old run driving the same scale.
  if (tovrin::Storyboard* previous = slot.Get()) previous->Scene().Destroy(*previous);

  auto& storyboard = Object().AddComponent<tovrin::Storyboard>();
  auto animation = std::make_shared<tovrin::DoubleAnimation>();
  animation->Duration = duration;
  animation->From = from;
  animation->To = to;
  if (easeIn) {
    auto ease = std::make_shared<tovrin::CubicEase>();
    ease->SetEasingMode(tovrin::EasingMode::EaseIn);
    animation->SetEasingFunction(ease);
  }
  animation->Tick.Add([self = engine::Ref<ClockBird>(this)](float value) {
    if (self) self->ScaleTo(value);
  });
  storyboard.Children.push_back(animation);
  slot = storyboard;
  return storyboard;
}

// Does not activate the object, which ShowInAnimation leaves inactive, so the caller has to do
// that.
void ClockBird::ShowOutAnimation(Callback callback) {
  tovrin::Storyboard& storyboard = ScaleStoryboard(_outAnimation, MinScale, 1.0f, kOutDuration, true);
  storyboard.Completed.Add([callback = std::move(callback)](tovrin::Storyboard&) {
    if (callback) callback();
  });
  storyboard.Begin();
  // Without a media player the bird comes out silently.
  if (tovrin::MediaPlayerBase* player = tovrin::EntryPointBase::MediaPlayer) player->PlaySound(std::string(kCuckooSound));
}

void ClockBird::ShowInAnimation(Callback callback) {
  tovrin::Storyboard& storyboard = ScaleStoryboard(_inAnimation, 1.0f, MinScale, kInDuration, false);
  storyboard.Completed.Add([self = engine::Ref<ClockBird>(this), callback = std::move(callback)](tovrin::Storyboard&) {
    // Hidden before the callback, so a callback that activates the bird again is not undone. The
    // callback runs even if the bird is gone.
    if (self) self->Object().SetActive(false);
    if (callback) callback();
  });
  storyboard.Begin();
}

}  // namespace hickory
