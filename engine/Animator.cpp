/*
 * Turns a controller's named states, transitions and clips into index-based tables, then steps the
 * current state through them each frame. BuildTables resolves the names, Bind looks up the objects
 * that the clips drive, and ApplyPose writes the current values, doing nothing until Bind has run.
 * A frame goes from OnUpdate to Advance, which takes a trigger transition, walks the clip time
 * with its events and ends with the pose. Event handlers may call back into Play, Stop or
 * SetController, so these bump _playVersion and the running step compares it after each event.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/AnimatableSprite.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

// Stores the controller without reading it; the tables are built on first use, through
// EnsureTables.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {}

// --- Set-up -----------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  // The tables hold raw pointers into the controller, so they must be rebuilt as soon as it is
  // replaced.
  BuildTables();
  ++_playVersion;
  if (_created) {
    Bind();
    ApplyPose();
  }
}

void Animator::Rebind() {
  EnsureTables();
  if (!_created) return;
  Bind();
  ApplyPose();
}

void Animator::OnCreate() {
  _created = true;
  // Keeps tables that an earlier Play or SetTrigger built, so a state or trigger chosen before
  // creation survives.
  EnsureTables();
  if (!_controller) return;
  Bind();
  ApplyPose();
}

void Animator::EnsureTables() {
  if (!_tablesBuilt) BuildTables();
}

void Animator::BuildTables() {
  _tablesBuilt = true;
  _bound = false;
  _states.clear();
  _anyState.clear();
  _triggerNames.clear();
  _triggers.clear();
  _current = kNone;
  _finished = false;
  if (!_controller) return;

  _triggerNames = _controller->Triggers();
  _triggers.assign(_triggerNames.size(), 0);

  const auto& states = _controller->States();
  _states.resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    StateRun& run = _states[i];
    run.state = &states[i];
    run.clip = states[i].Clip().get();
    run.length = run.clip ? run.clip->Length() : 0.0f;
    run.loop = states[i].Loop();
  }

  // A second pass, because a transition may lead to a state added later, and FindState reads the
  // state pointers filled in above.
  for (StateRun& run : _states) {
    const std::string& name = run.state->Name();
    for (const auto& transition : run.state->Transitions()) {
      const int target = ResolveTarget(transition.target, "the trigger '" + transition.trigger + "' of '" + name + "'");
      AddLink(run.links, transition.trigger, target);
    }
    if (!run.state->EndTarget().empty()) {
      run.endTarget = ResolveTarget(run.state->EndTarget(), "the end of '" + name + "'");
    }
  }
  for (const auto& transition : _controller->AnyStateTransitions()) {
    const int target = ResolveTarget(transition.target, "the trigger '" + transition.trigger + "' of any state");
    AddLink(_anyState, transition.trigger, target);
  }

  const std::string& initial = _controller->DefaultState();
  if (initial.empty()) return;
  const int state = FindState(initial);
  if (state == kNone) {
    Log::Error(Describe() + ": the default state '" + initial + "' is no state of its controller");
    return;
  }
  // No bindings exist yet, so this just picks the state and resets its clock; the pose follows
  // once Bind has run.
  Enter(state);
}

int Animator::ResolveTarget(const std::string& target, std::string_view what) {
  const int state = FindState(target);
  if (state == kNone) {
    Log::Error(Describe() + ": " + std::string(what) + " leads to '" + target + "', which is no state");
  }
  return state;
}

void Animator::AddLink(std::vector<Link>& links, const std::string& trigger, int target) {
  // ResolveTarget has already logged this. Without a link the trigger can still be set, but it
  // stays set instead of being used up by a dead transition.
  if (target == kNone) return;
  // The controller lists every trigger that a transition names, but not an empty one.
  const int index = FindTrigger(trigger);
  if (index == kNone) {
    Log::Error(Describe() + ": a transition to '" + _states[static_cast<std::size_t>(target)].state->Name() +
               "' has no trigger");
    return;
  }
  links.push_back({static_cast<std::size_t>(index), target});
}

void Animator::Bind() {
  _bound = true;
  for (std::size_t i = 0; i < _states.size(); ++i) {
    StateRun& run = _states[i];
    run.bindings.clear();
    if (!run.clip) continue;

    // A clip that several states share is looked up (and reported) once.
    const auto earlier = std::find_if(_states.begin(), _states.begin() + static_cast<std::ptrdiff_t>(i),
                                      [&run](const StateRun& other) { return other.clip == run.clip; });
    if (earlier != _states.begin() + static_cast<std::ptrdiff_t>(i)) {
      // The copied bindings were rebuilt earlier in this same loop, so their written flags are
      // still false. From here on each state keeps its own last values.
      run.bindings = earlier->bindings;
      continue;
    }

    run.bindings.reserve(run.clip->Tracks().size());
    for (const AnimationClip::Track& track : run.clip->Tracks()) {
      const AnimationClip::Target target = run.clip->FindTarget(track, Object(), Describe());
      if (!target.object) continue;
      Binding& binding = run.bindings.emplace_back();
      binding.track = &track;
      binding.object = target.object;
      binding.spriteOwner = target.spriteOwner;
      binding.sprite = target.sprite;
    }
  }
}

int Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < _states.size(); ++i) {
    if (_states[i].state->Name() == name) return static_cast<int>(i);
  }
  return kNone;
}

int Animator::FindTrigger(std::string_view name) const {
  for (std::size_t i = 0; i < _triggerNames.size(); ++i) {
    if (_triggerNames[i] == name) return static_cast<int>(i);
  }
  return kNone;
}

// --- Control ----------------------------------------------------------------

void Animator::SetTrigger(std::string_view name) {
  EnsureTables();
  const int trigger = FindTrigger(name);
  if (trigger == kNone) {
    Log::Error(Describe() + ": no trigger '" + std::string(name) + "' to set");
    return;
  }
  // A flag, not a count: setting it twice before a step gives one transition. When an event
  // handler sets it, it waits for the next Advance, as the running one has already looked at the
  // triggers.
  _triggers[static_cast<std::size_t>(trigger)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  EnsureTables();
  const int trigger = FindTrigger(name);
  if (trigger == kNone) {
    Log::Error(Describe() + ": no trigger '" + std::string(name) + "' to reset");
    return;
  }
  _triggers[static_cast<std::size_t>(trigger)] = 0;
}

// Cannot build the tables because it is const, so it returns false for any name until something
// else has built them.
bool Animator::IsTriggerSet(std::string_view name) const {
  const int trigger = FindTrigger(name);
  return trigger != kNone && _triggers[static_cast<std::size_t>(trigger)] != 0;
}

void Animator::Play(std::string_view stateName) {
  EnsureTables();
  const int state = FindState(stateName);
  if (state == kNone) {
    Log::Error(Describe() + ": no state '" + std::string(stateName) + "' to play");
    return;
  }
  Enter(state);
  ++_playVersion;
  // Before creation nothing is bound, so this has no effect and OnCreate writes the pose instead.
  ApplyPose();
}

// Leaves the triggers as they are; OnUpdate returns early while nothing plays, so they wait for
// the next Play.
void Animator::Stop() {
  _current = kNone;
  _time = 0.0f;
  _finished = false;
  ++_playVersion;
}

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  return _current == kNone ? none : _states[static_cast<std::size_t>(_current)].state->Name();
}

bool Animator::IsInState(std::string_view stateName) const {
  return _current != kNone && CurrentStateName() == stateName;
}

void Animator::AddEventHandler(std::string name, Component& owner, EventHandler handler) {
  // Drops entries such as those emptied by RemoveEventHandlers. Erasing shifts the list, so it
  // must wait until no Dispatch holds an index and a reference into it.
  if (_dispatching == 0) std::erase_if(_handlers, [](const Handler& h) { return h.owner.IsEmpty(); });
  _handlers.push_back({std::move(name), Ref<Component>(owner), std::move(handler)});
}

void Animator::RemoveEventHandlers(const Component& owner) {
  // Emptied rather than erased: a running dispatch may be walking the list.
  for (Handler& handler : _handlers) {
    if (handler.owner.Get() == &owner) handler.owner.Reset();
  }
}

// --- Stepping ---------------------------------------------------------------

void Animator::OnUpdate() {
  if (_current == kNone) return;
  const auto seconds = static_cast<float>(Scene().Time().DeltaTime());
  // With no time passing, triggers are not taken either, and an event at 0 stays pending.
  if (seconds <= 0.0f) return;
  Advance(seconds);
}

void Animator::Enter(int state) {
  _current = state;
  _time = 0.0f;
  _fromStart = true;
  _finished = false;
  // Another state may have written to the same objects since this one last played, so its
  // remembered values prove nothing; clearing the flags forces a full write.
  for (Binding& binding : _states[static_cast<std::size_t>(state)].bindings) binding.written = false;
}

bool Animator::TakeTriggerTransition() {
  return TakeFrom(_states[static_cast<std::size_t>(_current)].links) || TakeFrom(_anyState);
}

// The order of the links decides, not the order in which triggers were set. With links on "jump"
// then "run" and both set, "jump" is taken and cleared, while "run" stays set for a later frame.
bool Animator::TakeFrom(const std::vector<Link>& links) {
  for (const Link& link : links) {
    char& trigger = _triggers[link.trigger];
    if (!trigger) continue;
    trigger = 0;
    Enter(link.target);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  // A handler may set another controller; the clips being walked stay alive.
  const std::shared_ptr<const AnimatorController> keep = _controller;
  const std::uint64_t version = _playVersion;

  TakeTriggerTransition();
  // A transition taken above has cleared _finished through Enter, so this stops just a clip that
  // still rests at its end.
  if (_finished) return;

  float remaining = seconds;
  // Time left after the last pass is dropped: a looping clip of 0.01 s in a frame of 0.5 s makes
  // 16 turns, 0.16 s, and loses the rest.
  for (int pass = 0; pass < kMaxPassesPerStep && _current != kNone; ++pass) {
    const StateRun& run = _states[static_cast<std::size_t>(_current)];
    const float end = _time + remaining;
    if (end < run.length) {
      // After false, `run` must not be touched: SetController may have cleared _states. The final
      // ApplyPose is skipped too, since Play and SetController have written their own pose.
      if (!RunEvents(_time, end, _fromStart, version)) return;
      _time = end;
      _fromStart = false;
      break;
    }

    if (!RunEvents(_time, run.length, _fromStart, version)) return;
    // With length 1.0, _time 0.9 and a step of 0.3, end is 1.2 and 0.2 is carried over; a loop
    // then restarts at 0 and the next pass stops at 0.2.
    remaining = end - run.length;
    if (run.endTarget != kNone) {
      Enter(run.endTarget);
      continue;
    }
    // A looping clip of zero length would use up passes without consuming time, so it finishes
    // like one that does not loop.
    if (run.loop && run.length > 0.0f) {
      _time = 0.0f;
      _fromStart = true;
      continue;
    }
    _time = run.length;
    _fromStart = false;
    _finished = true;
    break;
  }
  ApplyPose();
}

bool Animator::RunEvents(float from, float to, bool includeFrom, std::uint64_t version) {
  const AnimationClip* clip = _states[static_cast<std::size_t>(_current)].clip;
  if (!clip) return true;

  for (const AnimationClip::Event& event : clip->Events()) {
    if (event.time > to) break;
    // The window excludes its start and includes its end. A step from 0.2 to 0.5 runs an event at
    // 0.5 but not one at 0.2, which the step before has run.
    if (event.time < from || (event.time == from && !includeFrom)) continue;
    // Where the clip stands if the handler ends this step.
    _time = event.time;
    // Set before the handler runs, because Play inside it resets both fields for the new state and
    // a later write would spoil that.
    _fromStart = false;
    Dispatch(event.handler);
    // Disabling does not change the version, so it needs its own check.
    if (_playVersion != version || !IsActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::Dispatch(const std::string& name) {
  bool handled = false;
  ++_dispatching;
  // Indexed, with the size read again each turn, because a handler may append to the list; one
  // added under this name still runs in this dispatch.
  for (std::size_t i = 0; i < _handlers.size(); ++i) {
    Handler& handler = _handlers[i];
    if (handler.name != name) continue;
    Component* owner = handler.owner.Get();
    if (!owner) continue;

    // Set before the call, so a handler that throws still counts as handling the event.
    handled = true;
    try {
      handler.call();
    } catch (const std::exception& error) {
      Log::Error(owner->Describe() + " failed in the animation event '" + name + "': " + error.what());
    } catch (...) {
      Log::Error(owner->Describe() + " failed in the animation event '" + name + "': unknown exception");
    }
    if (!IsActiveAndEnabled()) break;
  }
  --_dispatching;

  if (handled || std::find(_unhandled.begin(), _unhandled.end(), name) != _unhandled.end()) return;
  // Once per name: a looping clip would otherwise repeat it every turn.
  _unhandled.push_back(name);
  Log::Error(Describe() + ": nothing handles the animation event '" + name + "'");
}

void Animator::ApplyPose() {
  if (!_bound || _current == kNone) return;

  for (Binding& binding : _states[static_cast<std::size_t>(_current)].bindings) {
    const AnimationClip::Track& track = *binding.track;
    const AnimationClip::Target target{binding.object.Get(), binding.spriteOwner.Get(), binding.sprite};
    if (!target.object) continue;

    if (track.IsSprite()) {
      if (!target.spriteOwner) continue;
      const std::size_t key = track.KeyAt(_time);
      // The written flag is needed because lastKey starts at 0, which is also a real key.
      if (binding.written && key == binding.lastKey) continue;
      binding.written = true;
      binding.lastKey = key;
      binding.sprite->SetAnimatedSpriteName(track.sprites[key]);
      continue;
    }

    // The sprite pointer dies with its owner, even where the object lives on. Tracks bound without
    // a sprite pass through.
    if (binding.sprite && !target.spriteOwner) continue;
    const Vector4 value = track.ValueAt(_time);
    if (binding.written && value == binding.lastValue) continue;
    binding.written = true;
    binding.lastValue = value;
    AnimationClip::WriteNumber(track.property, target, value);
  }
}

}  // namespace engine
