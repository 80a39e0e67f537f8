#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace engine {

// Plays an AnimatorController on its object: one state at a time, stepped each
// frame by the scaled frame time, its clip's tracks written to the objects
// below this one (paths are relative to this object).
//
// - Triggers stay set until a transition takes them or ResetTrigger clears
//   them; at most one trigger transition is taken per frame, before the clip
//   advances.
// - A clip event runs, in frame order, every handler registered under its name
//   whose owner still lives, in the step where the clip's time reaches it (an
//   event at 0 in the first step after the state was entered; an event at the
//   end of a clip in the step that reaches the end). A handler that plays
//   another state, stops the animator or disables it ends that step.
// - A value is written only when it differs from what this animator last
//   wrote, so code may move an object that a constant track also drives.
// - Disabling pauses where the state is; enabling resumes there.
// - Clip targets are looked up once the animator is created (for a template,
//   once the whole tree exists) and when the controller is set; Rebind after
//   rebuilding the tree below.
class Animator : public Component {
 public:
  using EventHandler = std::function<void()>;

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
  // Enters the controller's default state from the start.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  void Rebind();

  // Unknown names log an error and change nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Enters a state from its start, even the one that plays now, and puts its
  // first pose on the objects at once. An unknown name logs an error and the
  // current state plays on.
  void Play(std::string_view stateName);
  // Nothing plays until the next Play; the objects keep their pose.
  void Stop();

  // Empty when nothing plays.
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view stateName) const;
  // Seconds into the current state's clip.
  float StateTime() const { return _time; }
  // The current clip does not loop, has reached its end and no transition took it further.
  bool IsStateFinished() const { return _finished; }

  // Runs `handler` for the clip events named `name` while `owner` lives.
  // Several handlers may share a name; they run in the order added.
  void AddEventHandler(std::string name, Component& owner, EventHandler handler);
  void RemoveEventHandlers(const Component& owner);

  std::string TypeName() const override { return "Animator"; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static constexpr int kNone = -1;
  // Zero-length states that lead into each other, or a tiny looping clip in a
  // long frame, end the frame's stepping here.
  static constexpr int kMaxPassesPerStep = 16;

  struct Binding {
    const AnimationClip::Track* track = nullptr;
    Ref<SceneObject> object;
    Ref<Component> spriteOwner;
    AnimatableSprite* sprite = nullptr;  // valid while spriteOwner lives
    bool written = false;
    Vector4 lastValue;
    std::size_t lastKey = 0;
  };

  struct Link {
    std::size_t trigger = 0;
    int target = kNone;
  };

  struct StateRun {
    const AnimatorState* state = nullptr;
    const AnimationClip* clip = nullptr;
    float length = 0.0f;
    bool loop = false;
    std::vector<Link> links;
    int endTarget = kNone;
    std::vector<Binding> bindings;
  };

  struct Handler {
    std::string name;
    Ref<Component> owner;
    EventHandler call;
  };

  void EnsureTables();
  void BuildTables();
  void Bind();
  int FindState(std::string_view name) const;
  int FindTrigger(std::string_view name) const;
  int ResolveTarget(const std::string& target, std::string_view what);
  void AddLink(std::vector<Link>& links, const std::string& trigger, int target);
  void Enter(int state);
  bool TakeTriggerTransition();
  bool TakeFrom(const std::vector<Link>& links);
  void Advance(float seconds);
  // False when a handler played, stopped or disabled the animator since the
  // step began at `version`.
  bool RunEvents(float from, float to, bool includeFrom, std::uint64_t version);
  void Dispatch(const std::string& name);
  void ApplyPose();

  std::shared_ptr<const AnimatorController> _controller;
  bool _tablesBuilt = false;
  bool _created = false;
  bool _bound = false;

  std::vector<StateRun> _states;
  std::vector<Link> _anyState;
  std::vector<std::string> _triggerNames;
  std::vector<char> _triggers;

  int _current = kNone;
  float _time = 0.0f;
  bool _fromStart = true;
  bool _finished = false;
  // Bumped by Play, Stop and SetController, so a running step sees that a
  // handler took over.
  std::uint64_t _playVersion = 0;

  // A deque, so a handler that adds handlers moves none of the running ones.
  std::deque<Handler> _handlers;
  int _dispatching = 0;
  std::vector<std::string> _unhandled;
};

}  // namespace engine
