/*
 * Computes a damped spring force from the positions of two ends and hands it to the attached body.
 * Enabling registers the joint with the scene's Physics2D and disabling removes it, and both do
 * nothing when the scene has no such service. Each Apply works from the current positions and
 * velocity, so the joint keeps no state between steps.
 */
#include "engine/SpringJoint2D.h"

#include <cmath>
#include <numbers>

#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"

namespace engine {

namespace {
constexpr float kCoincident = 1e-6f;
}

Vector2 SpringJoint2D::FixedEnd() const {
  const Vector3 p = Object().Position();
  return {p.x, p.y};
}

Vector2 SpringJoint2D::AttachedEnd() const {
  const Rigidbody2D* body = Body.Get();
  // Without a body both ends coincide, so callers get a spring of zero length.
  if (!body) return FixedEnd();
  const Vector3 p = body->Object().TransformPoint({BodyAnchor.x, BodyAnchor.y, 0.0f});
  return {p.x, p.y};
}

void SpringJoint2D::Apply() {
  Rigidbody2D* body = Body.Get();
  if (!body || !body->IsActiveAndEnabled() || body->IsKinematic()) return;

  const float omega = 2.0f * std::numbers::pi_v<float> * Frequency;
  // With mass 1 and Frequency 2, omega is about 12.57, stiffness about 158 and damping at ratio
  // 0.8 about 20.
  const float stiffness = body->Mass() * omega * omega;
  const float damping = 2.0f * body->Mass() * DampingRatio * omega;
  const Vector2 toFixed = FixedEnd() - AttachedEnd();
  const float length = toFixed.Length();
  const Vector2 velocity = body->Velocity();

  if (length < kCoincident) {
    // At rest length zero the direction is undefined: only the damping acts.
    body->AddForce(velocity * -damping);
    return;
  }
  const Vector2 direction = toFixed * (1.0f / length);
  const float stretch = length - Distance;
  const float approach = Vector2::Dot(velocity, direction);
  // Beyond Distance the force points to the fixed end, nearer than that away from it; moving
  // towards the fixed end weakens the pull.
  body->AddForce(direction * (stiffness * stretch - damping * approach));
}

void SpringJoint2D::OnEnable() {
  if (Physics2D* physics = Scene().Service<Physics2D>()) physics->Add(*this);
}

void SpringJoint2D::OnDisable() {
  if (Physics2D* physics = Scene().Service<Physics2D>()) physics->Remove(*this);
}

}  // namespace engine
