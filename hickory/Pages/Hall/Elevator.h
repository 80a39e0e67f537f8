#pragma once

#include <functional>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AnimationClip;
}

namespace hickory {

// The hall's lift. Its movement is the default clip of the animator on the
// lift's object, made with the scene; the lift only starts that clip, puts
// its first frame back and stops it.
class Elevator : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The ride's end action follows this long after the clip starts, whatever
  // the clip's own length.
  static constexpr double kRideSeconds = 2.5;

  // --- Scene configuration -------------------------------------------------
  engine::Ref<engine::Animator> Animation;

  // The lift goes back down to the clip's first frame, and stays there.
  void Init();
  // Starts the ride and calls `endAction` kRideSeconds later; a routine, so
  // its owner's leaving (or stopping it) cancels the end action.
  engine::Routine MoveUpAnimation(Callback endAction);

  std::string TypeName() const override { return "Elevator"; }

 private:
  const engine::AnimationClip* DefaultClip() const;
};

}  // namespace hickory
