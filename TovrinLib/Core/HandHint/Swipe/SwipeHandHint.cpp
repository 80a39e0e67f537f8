/*
 * Plays a single swipe clip in four directions by mirroring or turning the hint's own object,
 * while the position goes to the hand's root. Play sets up the pose and starts the clip; the
 * clip's Finished event, or Stop, ends the sequence.
 */
#include "TovrinLib/Core/HandHint/Swipe/SwipeHandHint.h"

namespace tovrin {

void SwipeHandHint::Init(engine::Vector2 from, SwipeDirection direction, bool isLocalPosition) {
  HandHintBase::Init(from, isLocalPosition);
  Direction = direction;
}

void SwipeHandHint::RegisterAnimationEvents(engine::Animator& animator) {
  animator.AddEventHandler("Finished", *this, [this] { Finished(); });
}

void SwipeHandHint::Play() {
  SetIsAnimating(true);
  UpdateInitPosition();
  UpdatePosition(HandRoot(), InitPosition);

  // Each play starts from the unturned, unmirrored hand.
  engine::SceneObject& hint = Object();
  engine::Vector3 euler = hint.LocalEulerAngles();
  euler.z = 0.0f;
  hint.SetLocalEulerAngles(euler);
  hint.SetLocalScale(engine::Vector3::One());

  switch (Direction) {
    case SwipeDirection::LeftToRight:
      break;
    case SwipeDirection::RightToLeft:
      // A negative x scale mirrors the clip, so the hand runs right to left and stays upright.
      hint.SetLocalScale({-1.0f, 1.0f, 1.0f});
      break;
    case SwipeDirection::BottomToTop:
      // A quarter turn takes the clip's direction (1, 0) to (0, 1), which is upwards; the negative
      // turn below gives (0, -1).
      euler.z = kQuarterTurn;
      hint.SetLocalEulerAngles(euler);
      break;
    case SwipeDirection::TopToBottom:
      euler.z = -kQuarterTurn;
      hint.SetLocalEulerAngles(euler);
      break;
  }
  PlayState(kSwipeState);
}

void SwipeHandHint::Stop() {
  SetIsAnimating(false);
  PlayState(kIdleState);
}

void SwipeHandHint::Finished() { SetIsAnimating(false); }

}  // namespace tovrin
