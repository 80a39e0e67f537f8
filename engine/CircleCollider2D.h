#pragma once

#include "engine/Collider2D.h"

namespace engine {

// A circle around Offset(). Under a scaled transform it keeps its shape and
// takes the larger of the two world scales; the radius is in the object's
// own units.
class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return _radius; }
  // Negative radii are taken as zero.
  void SetRadius(float radius);

  // The radius in world units.
  float WorldRadius() const;

  Shape WorldShape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
