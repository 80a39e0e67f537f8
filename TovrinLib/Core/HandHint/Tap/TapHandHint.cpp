/*
 * Chains two clips with a glide between them. Play puts the hand at the start and plays the
 * appearing clip; its Appeared event starts a storyboard that moves the root to the target, and
 * when that completes the tapping clip plays. Finished, called by that last clip, ends the
 * sequence.
 */
#include "TovrinLib/Core/HandHint/Tap/TapHandHint.h"

#include <memory>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Animations/Vector2Animation.h"
#include "engine/Scene.h"

namespace tovrin {

void TapHandHint::Init(engine::Vector2 from, engine::Vector2 to, engine::Duration movingTime, bool isLocalPosition) {
  HandHintBase::Init(from, isLocalPosition);
  TargetPosition = to;
  MovingTimeSeconds = static_cast<float>(engine::DurationToSeconds(movingTime));
}

void TapHandHint::RegisterAnimationEvents(engine::Animator& animator) {
  animator.AddEventHandler("Appeared", *this, [this] { Appeared(); });
  animator.AddEventHandler("Finished", *this, [this] { Finished(); });
}

void TapHandHint::OnUpdate() {
  HandHintBase::OnUpdate();
  // Reads the position once for each new target object; Play reads it again even if the object is
  // the same.
  if (TargetObject && TargetObject != _targetObject) {
    TargetPosition = WorldPoint(*TargetObject);
    _targetObject = TargetObject;
  }
}

void TapHandHint::Play() {
  SetIsAnimating(true);
  if (TargetObject) {
    TargetPosition = WorldPoint(*TargetObject);
    _targetObject = TargetObject;
  }
  UpdateInitPosition();
  UpdatePosition(HandRoot(), InitPosition);
  PlayState(kAppearsState);
}

void TapHandHint::Stop() {
  SetIsAnimating(false);
  // Destroying the storyboard also keeps its Completed handler from starting the tap after the
  // hint has stopped.
  if (Storyboard* move = _moveStoryboard.Get()) move->Scene().Destroy(*move);
  _moveStoryboard.Reset();
  PlayState(kIdleState);
}

void TapHandHint::Appeared() { Move(); }

void TapHandHint::Finished() { SetIsAnimating(false); }

void TapHandHint::Move() {
  // A second Appeared event replaces a glide still under way, so two animations never pull at the
  // root together.
  if (Storyboard* previous = _moveStoryboard.Get()) previous->Scene().Destroy(*previous);
  auto& storyboard = Object().AddComponent<Storyboard>();
  auto move = std::make_shared<Vector2Animation>();
  move->Duration = engine::SecondsToDuration(MovingTimeSeconds);
  move->From = InitPosition;
  move->To = TargetPosition;
  // The handlers check this Ref before use, since the hint may be gone by the time they run.
  const engine::Ref<TapHandHint> self(this);
  move->Tick.Add([self](engine::Vector2 v) {
    if (self) self->UpdatePosition(self->HandRoot(), v);
  });
  storyboard.Children.push_back(move);
  storyboard.Completed.Add([self](Storyboard&) {
    if (self) self->Moved();
  });
  _moveStoryboard = storyboard;
  storyboard.Begin();
}

void TapHandHint::Moved() { PlayState(kTapsState); }

}  // namespace tovrin
