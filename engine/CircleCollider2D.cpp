/*
 * Gives a circle collider its world-space outline, with a radius that follows the object's scale.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) { _radius = std::max(radius, 0.0f); }

float CircleCollider2D::WorldRadius() const {
  const Matrix4& m = Object().LocalToWorld();
  // Lengths of the transformed x and y axes, so rotation and mirroring drop out: radius 0.5 under
  // scale (2, -3) becomes 1.5.
  const float scaleX = std::hypot(m.m[0][0], m.m[0][1]);
  const float scaleY = std::hypot(m.m[1][0], m.m[1][1]);
  return _radius * std::max(scaleX, scaleY);
}

Collider2D::Shape CircleCollider2D::WorldShape() const {
  Shape shape;
  shape.circle = true;
  shape.center = Center();
  shape.radius = WorldRadius();
  return shape;
}

}  // namespace engine
