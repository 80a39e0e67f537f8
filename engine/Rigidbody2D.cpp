/*
 * Moves a scene object by its velocity, by a requested target position or, for a dynamic body, by
 * the forces gathered since its last step. Enabling registers the body with the scene's Physics2D
 * service and disabling removes it; without that service both do nothing. Advance uses up the
 * gathered force and the target, so neither acts twice.
 */
#include "engine/Rigidbody2D.h"

#include <algorithm>

#include "engine/Physics2D.h"
#include "engine/Quaternion.h"
#include "engine/Scene.h"

namespace engine {

namespace {
constexpr float kMinimumMass = 1e-4f;
}

void Rigidbody2D::SetType(BodyType type) {
  _type = type;
  if (type == BodyType::Kinematic) {
    _velocity = {};
    _force = {};
    _angularVelocity = 0.0f;
  }
}

// Advance divides by the mass, so it must stay above zero.
void Rigidbody2D::SetMass(float mass) { _mass = std::max(mass, kMinimumMass); }

void Rigidbody2D::AddForce(Vector2 force) {
  if (_type == BodyType::Dynamic) _force = _force + force;
}

Vector2 Rigidbody2D::Position() const {
  const Vector3 p = Object().Position();
  return {p.x, p.y};
}

void Rigidbody2D::Advance(float seconds) {
  if (_type == BodyType::Dynamic) {
    // Semi-implicit Euler: the new velocity moves the body, which keeps a
    // damped spring stable at the fixed step's length.
    _velocity = _velocity + _force * (seconds / _mass);
    // Dividing by 1 + drag * seconds can shrink the velocity but never reverse it: drag 5 over
    // 0.02 s keeps 1/1.1, about 91%.
    _velocity = _velocity * (1.0f / (1.0f + _linearDrag * seconds));
    _force = {};
  }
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
