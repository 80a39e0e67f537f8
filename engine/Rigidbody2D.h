#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

// A kinematic body: it moves only as it is told, at the fixed steps of the
// scene's Physics2D, and carries its colliders (those on its object and
// below) as one, so that they never trigger one another.
class Rigidbody2D : public Component {
 public:
  // World units per second, applied at each fixed step.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }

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
  Vector2 _velocity;
  float _angularVelocity = 0.0f;
  std::optional<Vector2> _target;
};

}  // namespace engine
