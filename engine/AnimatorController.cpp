/*
 * Stores the states and transitions of an animation state machine by name and answers lookups on
 * them. Targets are not checked when added, so a transition may name a state that comes later;
 * Animator resolves them when it builds its tables.
 */
#include "engine/AnimatorController.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            bool loop) {
  // Checked in debug builds only; with a duplicate name in a release build, FindState returns the
  // earlier state.
  assert(!FindState(name) && "state names are unique");
  return _states.emplace_back(std::move(name), std::move(clip), loop);
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string trigger, std::string target) {
  _anyState.push_back({std::move(trigger), std::move(target)});
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
  _defaultState = std::move(name);
  return *this;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& state : _states) {
    if (state.Name() == name) return &state;
  }
  return nullptr;
}

const std::string& AnimatorController::DefaultState() const {
  static const std::string none;
  // An explicit name is returned even if no state has it; Animator reports that case.
  if (!_defaultState.empty()) return _defaultState;
  return _states.empty() ? none : _states.front().Name();
}

// A name's position here becomes its trigger index in Animator. States waiting for "run", "jump"
// and then "jump", "stop", with "hit" from any state, give run, jump, stop, hit.
std::vector<std::string> AnimatorController::Triggers() const {
  std::vector<std::string> triggers;
  const auto note = [&triggers](const AnimatorState::Transition& transition) {
    if (transition.trigger.empty()) return;
    if (std::find(triggers.begin(), triggers.end(), transition.trigger) == triggers.end()) {
      triggers.push_back(transition.trigger);
    }
  };
  for (const AnimatorState& state : _states) {
    for (const auto& transition : state.Transitions()) note(transition);
  }
  for (const auto& transition : _anyState) note(transition);
  return triggers;
}

}  // namespace engine
