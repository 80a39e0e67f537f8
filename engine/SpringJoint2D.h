#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class Rigidbody2D;

// A damped spring from the world position of its own object (the fixed end)
// to a point of a body (`BodyAnchor`, in the body's local space). While enabled
// it pulls a dynamic body at each fixed step of the scene's Physics2D, before
// the bodies move; a kinematic body ignores it.
class SpringJoint2D : public Component {
 public:
  Ref<Rigidbody2D> Body;
  // The attached point, in the body's object's local space.
  Vector2 BodyAnchor;
  // Rest length in world units.
  float Distance = 0.0f;
  // Oscillations per second of the undamped spring on the body's mass.
  float Frequency = 2.0f;
  // 1 comes to rest without overshooting; below 1 it swings.
  float DampingRatio = 0.8f;

  // Where the spring holds the body, and where the body's point is now.
  Vector2 FixedEnd() const;
  Vector2 AttachedEnd() const;

  // Physics2D side: adds this step's force to the body.
  void Apply();

  std::string TypeName() const override { return "SpringJoint2D"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
