#include "engine/Rigidbody2D.h"

#include "engine/Physics2D.h"
#include "engine/Quaternion.h"
#include "engine/Scene.h"

namespace engine {

Vector2 Rigidbody2D::Position() const {
  const Vector3 p = Object().Position();
  return {p.x, p.y};
}

void Rigidbody2D::Advance(float seconds) {
  SceneObject& object = Object();
  const Vector3 at = object.Position();
  if (_target) {
    object.SetPosition({_target->x, _target->y, at.z});
    _target.reset();
  } else if (_velocity != Vector2{}) {
    object.SetPosition({at.x + _velocity.x * seconds, at.y + _velocity.y * seconds, at.z});
  }
  if (_angularVelocity != 0.0f) {
    object.SetRotation(Quaternion::Euler(0.0f, 0.0f, _angularVelocity * seconds) * object.Rotation());
  }
}

void Rigidbody2D::OnEnable() {
  if (Physics2D* physics = Scene().Service<Physics2D>()) physics->Add(*this);
}

void Rigidbody2D::OnDisable() {
  if (Physics2D* physics = Scene().Service<Physics2D>()) physics->Remove(*this);
}

}  // namespace engine
