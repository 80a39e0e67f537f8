#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/AnimatorState.h"

namespace engine {

// The data of an animation state machine: named states and the transitions
// between them. Built once in code and shared, read-only, by every Animator
// that plays it.
class AnimatorController {
 public:
  // The reference stays valid while the controller lives, for chaining
  // OnTrigger and OnEnd. The first state added is the default one.
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                          bool loop = false);
  // Taken from whichever state plays, after that state's own transitions.
  AnimatorController& AddAnyStateTransition(std::string trigger, std::string target);
  AnimatorController& SetDefaultState(std::string name);

  const std::deque<AnimatorState>& States() const { return _states; }
  const AnimatorState* FindState(std::string_view name) const;
  const std::vector<AnimatorState::Transition>& AnyStateTransitions() const { return _anyState; }
  // Empty when the controller has no states.
  const std::string& DefaultState() const;
  // Every trigger that some transition waits for, each once, in order of first use.
  std::vector<std::string> Triggers() const;

 private:
  std::deque<AnimatorState> _states;
  std::vector<AnimatorState::Transition> _anyState;
  std::string _defaultState;
};

}  // namespace engine
