/*
 * Builds the box's world-space shape from its size and offset, sending each corner through the
 * object's matrix so that rotation and scale apply. Negative sizes become 0.
 */
#include "engine/BoxCollider2D.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) { _size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

Collider2D::Shape BoxCollider2D::WorldShape() const {
  const Matrix4& m = Object().LocalToWorld();
  const Vector2 half = _size * 0.5f;
  const Vector2 offset = Offset();
  // The corners go round the edge in order; size 2 by 1 without offset starts at (-1, -0.5).
  const Vector2 local[4] = {
      {offset.x - half.x, offset.y - half.y},
      {offset.x - half.x, offset.y + half.y},
      {offset.x + half.x, offset.y + half.y},
      {offset.x + half.x, offset.y - half.y},
  };
  Shape shape;
  for (int i = 0; i < 4; ++i) {
    const Vector3 world = m.MultiplyPoint({local[i].x, local[i].y, 0.0f});
    shape.corners[i] = {world.x, world.y};
  }
  shape.center = Center();
  return shape;
}

}  // namespace engine
