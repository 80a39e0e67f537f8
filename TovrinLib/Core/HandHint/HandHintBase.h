#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace tovrin {

// An animated pointing hand that shows the child what to do. A hint is a
// template: a root object and, under it, the object with the hint component
// and (on itself or a child) the hand's animation state machine. The hint
// moves the root; the state machine plays the hand's poses and calls back
// into the hint by name at the key moments of its clips.
class HandHintBase : public engine::Component {
 public:
  // --- Scene configuration -------------------------------------------------
  // Found at creation on the hint's object or below it.
  engine::Ref<engine::Animator> Animator;
  // When set, the start point is this object's world position.
  engine::Ref<engine::SceneObject> InitObject;
  engine::Vector2 InitPosition;
  // Positions are local to the root's parent (true) or world positions (false).
  bool IsLocalPosition = false;

  // A hint sequence runs: from Play to the end of its last clip, or Stop.
  bool IsAnimating() const { return _isAnimating; }

  void Init(engine::Vector2 from, bool isLocalPosition);
  virtual void Play() = 0;
  virtual void Stop() = 0;

  // Takes the start point from InitObject, when there is one.
  void UpdateInitPosition();
  // Puts `targetTransform` at (value.x, value.y, 0), locally or in the world
  // as IsLocalPosition says.
  void UpdatePosition(engine::SceneObject& targetTransform, engine::Vector2 value) const;

 protected:
  void OnCreate() override;
  // Follows InitObject when it is replaced by another object.
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

  // Registers the clip events this kind of hint answers.
  virtual void RegisterAnimationEvents(engine::Animator& animator) {}

  void SetIsAnimating(bool animating) { _isAnimating = animating; }
  // What every positioning moves: the template's root, the parent of the hint's object.
  engine::SceneObject& HandRoot() const;
  // Plays a state or sets a trigger when there is a state machine to take it.
  void PlayState(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  // The world position (x, y) of an object.
  static engine::Vector2 WorldPoint(const engine::SceneObject& object);

  engine::Ref<engine::SceneObject> _initObject;

 private:
  bool _isAnimating = false;
};

}  // namespace tovrin
