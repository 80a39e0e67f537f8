#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

// A body moved at the fixed steps of the scene's Physics2D, carrying its
// colliders (those on its object and below) as one, so that they never
// trigger one another. A kinematic body moves only as it is told; a dynamic
// one also integrates the forces applied to it (the springs that pull it),
// with its mass and linear drag.
class Rigidbody2D : public Component {
 public:
  enum class BodyType { Kinematic, Dynamic };

  BodyType Type() const { return _type; }
  // Becoming kinematic stops the motion at once: velocities and pending
  // forces are dropped.
  void SetType(BodyType type);
  bool IsKinematic() const { return _type == BodyType::Kinematic; }

  // Kilograms, for the forces of a dynamic body; at least a small positive mass.
  float Mass() const { return _mass; }
  void SetMass(float mass);
  // Velocity lost per second, as a fraction, on a dynamic body.
  float LinearDrag() const { return _linearDrag; }
  void SetLinearDrag(float drag) { _linearDrag = drag < 0.0f ? 0.0f : drag; }

  // World units per second, applied at each fixed step.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }

  // Adds to the force integrated at the next fixed step; ignored while kinematic.
  void AddForce(Vector2 force);

  // The world position (x, y) of the body's object.
  Vector2 Position() const;
  // Moves the object's world position there at the next fixed step (instead
  // of that step's velocity), keeping z.
  void MovePosition(Vector2 position) { _target = position; }

  // Physics2D side: one fixed step of `seconds`.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  BodyType _type = BodyType::Kinematic;
  float _mass = 1.0f;
  float _linearDrag = 0.0f;
  Vector2 _velocity;
  Vector2 _force;
  float _angularVelocity = 0.0f;
  std::optional<Vector2> _target;
};

}  // namespace engine
