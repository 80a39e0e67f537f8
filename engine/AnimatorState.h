#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnimationClip.h"

namespace engine {

// One state of an animation state machine: the clip it plays, whether the clip
// loops, and where the machine goes next. Built in code, through
// AnimatorController::AddState.
class AnimatorState {
 public:
  struct Transition {
    std::string trigger;
    std::string target;
  };

  AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop)
      : _name(std::move(name)), _clip(std::move(clip)), _loop(loop) {}

  const std::string& Name() const { return _name; }
  // May be null: a state that only holds the pose it was entered with.
  const std::shared_ptr<const AnimationClip>& Clip() const { return _clip; }
  bool Loop() const { return _loop; }

  // Goes to `target` once `trigger` is set; the first matching one, in the
  // order added, wins.
  AnimatorState& OnTrigger(std::string trigger, std::string target) {
    _transitions.push_back({std::move(trigger), std::move(target)});
    return *this;
  }
  // Goes to `target` when the clip reaches its end (a looping clip: the end of
  // its first turn), carrying the time that ran past the end into it.
  AnimatorState& OnEnd(std::string target) {
    _endTarget = std::move(target);
    return *this;
  }

  const std::vector<Transition>& Transitions() const { return _transitions; }
  // Empty when the state has no transition at its end.
  const std::string& EndTarget() const { return _endTarget; }

 private:
  std::string _name;
  std::shared_ptr<const AnimationClip> _clip;
  bool _loop;
  std::vector<Transition> _transitions;
  std::string _endTarget;
};

}  // namespace engine
