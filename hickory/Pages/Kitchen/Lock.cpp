/*
 * Opens a padlock in two stages: a looping timer steps the sprite frames, and its last step begins
 * a storyboard for the fall. Both are created together in OpeningAnimation, and the frame number
 * kept in _frame tells the timer when to hand over. The caller's callback belongs to the
 * storyboard's completion, so dropping the storyboard drops the callback too.
 */
#include "hickory/Pages/Kitchen/Lock.h"

#include <memory>
#include <string_view>

#include "TovrinLib/Core/Animations/EasingFunction/BounceEase.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Animations/Vector2Animation.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Scene.h"

namespace hickory {

namespace {

constexpr std::string_view kUnlockSound = "SoundsEffects/Act.1 lock unlocks";
constexpr std::string_view kHitFloorSound = "SoundsEffects/Act.1 lock hits the floor";

}  // namespace

void Lock::ShowFrame(int frame) {
  // Recorded even without a View, because OnFrameTick counts on it to reach the fall.
  _frame = frame;
  if (View) View->SetSpriteName(Prefix + std::to_string(frame));
}

void Lock::PlaceAt(engine::Vector2 position) { Object().SetLocalPosition({position.x, position.y, 0.0f}); }

void Lock::StopAnimations() {
  if (tovrin::Storyboard* fall = _openingAnimation.Get()) {
    fall->IsEnabled = false;
    Scene().Destroy(*fall);
  }
  _openingAnimation.Reset();
  if (tovrin::DispatcherTimer* frames = _spriteAnimator.Get()) {
    frames->Stop();
    Scene().Destroy(*frames);
  }
  _spriteAnimator.Reset();
}

// Looks at both stages, since the frame timer has already stopped while the lock is falling.
bool Lock::IsOpening() const {
  return (_openingAnimation && _openingAnimation->IsEnabled) || (_spriteAnimator && _spriteAnimator->IsEnabled);
}

void Lock::Close() {
  StopAnimations();
  PlaceAt(StartPosition);
  ShowFrame(1);
  if (Shadow) Shadow->Object().SetActive(false);
}

void Lock::OpeningAnimation(Callback callback) {
  ShowFrame(1);
  // A second call during an opening starts over, and the first call's callback is lost.
  StopAnimations();

  // The fall is prepared now and begun by the frame that shows the shackle open.
  tovrin::Storyboard& fall = Object().AddComponent<tovrin::Storyboard>();
  auto move = std::make_shared<tovrin::Vector2Animation>();
  move->Duration = kFallDuration;
  // The fall starts from wherever the lock is now, which is StartPosition if Close came before.
  const engine::Vector3 from = Object().LocalPosition();
  move->From = {from.x, from.y};
  move->To = EndPosition;
  auto bounce = std::make_shared<tovrin::BounceEase>();
  bounce->SetEasingMode(tovrin::EasingMode::EaseOut);
  move->SetEasingFunction(bounce);
  const engine::Ref<Lock> self(this);
  move->Tick.Add([self](engine::Vector2 at) {
    if (self) self->PlaceAt(at);
  });
  fall.Children.push_back(move);
  fall.Completed.Add([self, callback = std::move(callback)](tovrin::Storyboard&) {
    if (!self) return;
    // Sets the exact end position, frame 5 and the shadow before the callback, so the caller finds
    // the lock in its final state.
    self->PlaceAt(self->EndPosition);
    self->ShowFrame(kOpenFrame);
    if (self->Shadow) self->Shadow->Object().SetActive(true);
    if (callback) callback();
  });
  _openingAnimation = fall;

  tovrin::DispatcherTimer& frames = Object().AddComponent<tovrin::DispatcherTimer>();
  frames.Interval = kFrameInterval;
  frames.IsLooped = true;
  frames.Tick.Add([self](tovrin::DispatcherTimer& timer) {
    if (self) self->OnFrameTick(timer);
  });
  _spriteAnimator = frames;
  frames.Begin();

  // The effects play beside whatever the mouse is saying.
  if (tovrin::MediaPlayerBase* player = tovrin::EntryPointBase::MediaPlayer) {
    player->PlaySound(std::string(kUnlockSound), false);
  }
}

void Lock::OnFrameTick(tovrin::DispatcherTimer& timer) {
  // From frame 1 the ticks show 2, 3 and 4; the third, at 450 ms, reaches kLastOpeningFrame and
  // goes on to the fall.
  ShowFrame(_frame < kFirstOpeningFrame ? kFirstOpeningFrame : _frame + 1);
  if (_frame < kLastOpeningFrame) return;

  // The timer is looped: left running, it would count past frame 4 and begin the fall again.
  timer.Stop();
  if (tovrin::Storyboard* fall = _openingAnimation.Get()) fall->Begin();
  if (tovrin::MediaPlayerBase* player = tovrin::EntryPointBase::MediaPlayer) {
    // The delay counts from the start of the fall, so the sound is due 300 ms into its one second.
    player->DeferredSoundPlay(std::string(kHitFloorSound), kHitFloorSoundDelayMs, false);
  }
}

}  // namespace hickory
