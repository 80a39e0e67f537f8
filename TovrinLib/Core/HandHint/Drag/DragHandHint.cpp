/*
 * Runs a press, drag and release sequence in which animation clips and a storyboard take turns.
 * Play places the hand and fires the press trigger; the clip's Taken event starts the move, and
 * the end of the move fires the release trigger and, if wanted, sends the carried object back.
 * UnpressFinished then marks the sequence as over. Both moves share _movingStoryboard, so starting
 * one replaces the other, and Stop cuts the chain at whatever point it has reached.
 */
#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"

#include <memory>
#include <utility>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Animations/Vector2Animation.h"
#include "engine/Scene.h"

namespace tovrin {

namespace {

float Seconds(engine::Duration duration) { return static_cast<float>(engine::DurationToSeconds(duration)); }

}  // namespace

// The shorter Init clears the way-back settings and the offset, so it has to run before they are
// assigned here.
void DragHandHint::Init(engine::Vector2 from, engine::Vector2 to, engine::Duration movingTime,
                        engine::SceneObject* objectToMove, bool needMoveBack, engine::Duration movingBackTime,
                        engine::Vector2 attachPointOffset, bool isLocalPosition) {
  Init(from, to, movingTime, objectToMove, isLocalPosition);
  NeedMoveObjectBack = needMoveBack;
  MovingBackTimeSeconds = Seconds(movingBackTime);
  AttachPointOffset = attachPointOffset;
}

void DragHandHint::Init(engine::Vector2 from, engine::Vector2 to, engine::Duration movingTime,
                        engine::SceneObject* objectToMove, bool needMoveBack, engine::Duration movingBackTime,
                        bool isLocalPosition) {
  Init(from, to, movingTime, objectToMove, needMoveBack, movingBackTime, engine::Vector2{}, isLocalPosition);
}

void DragHandHint::Init(engine::Vector2 from, engine::Vector2 to, engine::Duration movingTime,
                        engine::SceneObject* objectToMove, bool isLocalPosition) {
  HandHintBase::Init(from, isLocalPosition);
  TargetPosition = to;
  MovingTimeSeconds = Seconds(movingTime);
  ObjectToMove = objectToMove;
  NeedMoveObjectBack = false;
  MovingBackTimeSeconds = 0.0f;
  AttachPointOffset = {};
}

void DragHandHint::RegisterAnimationEvents(engine::Animator& animator) {
  animator.AddEventHandler("Taken", *this, [this] { Taken(); });
  animator.AddEventHandler("VisualUnpressed", *this, [this] { VisualUnpressed(); });
  animator.AddEventHandler("UnpressFinished", *this, [this] { UnpressFinished(); });
}

void DragHandHint::OnUpdate() {
  HandHintBase::OnUpdate();
  // Only a change to another object is noticed here; a target that stays the same but moves is
  // read again at the next Play.
  if (TargetObject && TargetObject != _targetObject) {
    TargetPosition = WorldPoint(*TargetObject);
    _targetObject = TargetObject;
  }
}

void DragHandHint::Play() {
  SetIsAnimating(true);
  if (TargetObject) {
    TargetPosition = WorldPoint(*TargetObject);
    _targetObject = TargetObject;
  }
  UpdateInitPosition();

  // The object sits on the point itself and the hand's root beside it: with a start of (2, 1) and
  // an offset of (0.5, -1), the root goes to (2.5, 0) and the object to (2, 1).
  UpdatePosition(HandRoot(), InitPosition + AttachPointOffset);
  if (ObjectToMove) UpdatePosition(*ObjectToMove, InitPosition);
  SetTrigger(kPressTrigger);
}

void DragHandHint::Stop() {
  SetIsAnimating(false);
  // With the storyboard gone, its Completed handler can no longer fire the release trigger or
  // start the way back.
  DestroyMovingStoryboard();
  // A trigger still waiting to be used could otherwise pull the hand out of the idle state again.
  ResetTrigger(kPressTrigger);
  ResetTrigger(kUnpressTrigger);
  PlayState(kIdleState);
  // Comes last, so a Stopped callback finds IsAnimating already false. OnDisable also gets here
  // through Stop, even if nothing was playing.
  OnStopped();
}

void DragHandHint::Taken() {
  StartMove();
  OnPressed();
}

void DragHandHint::VisualUnpressed() { OnUnpressed(); }

// The way back is not waited for: IsAnimating can turn false while the carried object is still
// travelling.
void DragHandHint::UnpressFinished() { SetIsAnimating(false); }

void DragHandHint::OnPressed() {
  if (Onpressed) Onpressed();
}

void DragHandHint::OnUnpressed() {
  if (Unpressed) Unpressed();
}

void DragHandHint::OnStopped() {
  if (Stopped) Stopped();
}

void DragHandHint::DestroyMovingStoryboard() {
  if (Storyboard* previous = _movingStoryboard.Get()) previous->Scene().Destroy(*previous);
  _movingStoryboard.Reset();
}

Storyboard& DragHandHint::NewMovingStoryboard(engine::Vector2 from, engine::Vector2 to, float seconds,
                                              std::function<void(engine::Vector2)> tick) {
  // Two storyboards must not write positions at the same time, so the old one goes first. The new
  // one is returned unstarted, which lets StartMove attach its Completed handler before Begin.
  DestroyMovingStoryboard();
  auto& storyboard = Object().AddComponent<Storyboard>();
  auto move = std::make_shared<Vector2Animation>();
  move->Duration = engine::SecondsToDuration(seconds);
  move->From = from;
  move->To = to;
  move->Tick.Add(std::move(tick));
  storyboard.Children.push_back(move);
  _movingStoryboard = storyboard;
  return storyboard;
}

void DragHandHint::StartMove() {
  const engine::Ref<DragHandHint> self(this);
  Storyboard& storyboard = NewMovingStoryboard(InitPosition, TargetPosition, MovingTimeSeconds, [self](engine::Vector2 v) {
    if (!self) return;
    self->UpdatePosition(self->HandRoot(), v + self->AttachPointOffset);
    if (self->ObjectToMove) self->UpdatePosition(*self->ObjectToMove, v);
  });
  storyboard.Completed.Add([self](Storyboard&) {
    if (!self) return;
    self->SetTrigger(kUnpressTrigger);
    if (self->NeedMoveObjectBack && self->ObjectToMove) self->StartMoveBack();
  });
  storyboard.Begin();
}

void DragHandHint::StartMoveBack() {
  const engine::Ref<DragHandHint> self(this);
  // Only the carried object travels back; the hand's root stays at the target.
  NewMovingStoryboard(TargetPosition, InitPosition, MovingBackTimeSeconds, [self](engine::Vector2 v) {
    if (self && self->ObjectToMove) self->UpdatePosition(*self->ObjectToMove, v);
  }).Begin();
}

}  // namespace tovrin
