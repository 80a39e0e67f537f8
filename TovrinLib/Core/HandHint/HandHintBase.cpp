/*
 * Holds what the hand hints share: finding the animator, reading the start point, positioning the
 * root and passing states and triggers on. Subclasses register their clip events once, at
 * creation, and call UpdateInitPosition in Play before they place the hand. The animator helpers
 * do nothing when there is no animator.
 */
#include "TovrinLib/Core/HandHint/HandHintBase.h"

namespace tovrin {

void HandHintBase::OnCreate() {
  if (!Animator) {
    engine::Animator* found = Object().GetComponent<engine::Animator>();
    if (!found) found = Object().GetComponentInChildren<engine::Animator>(true);
    Animator = found;
  }
  if (Animator) RegisterAnimationEvents(*Animator);
}

void HandHintBase::OnUpdate() {
  // _initObject remembers which object was read last, so the start point is taken once per new
  // object, not every frame.
  if (InitObject && InitObject != _initObject) UpdateInitPosition();
}

// InitObject is left as it is; if one is set, its position replaces `from` at the next Play.
void HandHintBase::Init(engine::Vector2 from, bool isLocalPosition) {
  _isAnimating = false;
  InitPosition = from;
  IsLocalPosition = isLocalPosition;
}

void HandHintBase::UpdateInitPosition() {
  if (!InitObject) return;
  InitPosition = WorldPoint(*InitObject);
  _initObject = InitObject;
}

void HandHintBase::UpdatePosition(engine::SceneObject& targetTransform, engine::Vector2 value) const {
  const engine::Vector3 position{value.x, value.y, 0.0f};
  if (IsLocalPosition) {
    targetTransform.SetLocalPosition(position);
  } else {
    targetTransform.SetPosition(position);
  }
}

engine::SceneObject& HandHintBase::HandRoot() const {
  engine::SceneObject* parent = Object().Parent();
  return parent ? *parent : Object();
}

engine::Vector2 HandHintBase::WorldPoint(const engine::SceneObject& object) {
  const engine::Vector3 world = object.Position();
  return {world.x, world.y};
}

void HandHintBase::PlayState(std::string_view state) {
  if (Animator) Animator->Play(state);
}

void HandHintBase::SetTrigger(std::string_view trigger) {
  if (Animator) Animator->SetTrigger(trigger);
}

void HandHintBase::ResetTrigger(std::string_view trigger) {
  if (Animator) Animator->ResetTrigger(trigger);
}

}  // namespace tovrin
