/*
 * Plays the default clip of the animator for the ride and puts the lift back at that clip's start.
 * The end of the ride is told by a fixed wait and not by the animator, so a lift without a clip
 * stays still but still lets the game go on.
 */
#include "hickory/Pages/Hall/Elevator.h"

#include <utility>

#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"

namespace hickory {

// Gives null when any link from the animator to the clip is missing, so a non-null result also
// means that Animation and its controller can be used.
const engine::AnimationClip* Elevator::DefaultClip() const {
  if (!Animation || !Animation->Controller()) return nullptr;
  const engine::AnimatorController& controller = *Animation->Controller();
  const engine::AnimatorState* state = controller.FindState(controller.DefaultState());
  return state ? state->Clip().get() : nullptr;
}

void Elevator::Init() {
  const engine::AnimationClip* clip = DefaultClip();
  if (!clip) {
    engine::Log::Error(Describe() + ": no Animation with a default clip is set; the lift cannot move");
    return;
  }
  // Sampling at time 0 sets the pose directly, without playing the clip.
  clip->Sample(Animation->Object(), 0.0f);
  Animation->Stop();
}

engine::Routine Elevator::MoveUpAnimation(Callback endAction) {
  if (DefaultClip()) {
    Animation->Play(Animation->Controller()->DefaultState());
  } else {
    engine::Log::Error(Describe() + ": no Animation with a default clip is set; the lift stays down");
  }
  co_await engine::WaitForSeconds(kRideSeconds);
  // Nothing of the lift is read after the wait: the end action belongs to the caller.
  if (endAction) endAction();
}

}  // namespace hickory
