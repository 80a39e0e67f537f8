#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Rigidbody2D;

// A 2D area on its object, in the object's own space, that follows the
// object's transform (rotation, scale, parents) wherever it is moved.
//
// Triggers: at every fixed step the scene's Physics2D finds the pairs of
// enabled colliders that overlap and of which at least one IsTrigger();
// when a pair starts to overlap, both raise TriggerEntered with the other
// collider, and when it stops (or either is disabled, deactivated or
// destroyed), both raise TriggerExited. Colliders of the same object or
// under the same Rigidbody2D never meet. Two colliders that are not
// triggers pass through each other without a word: bodies here are
// kinematic, nothing pushes back.
class Collider2D : public Component {
 public:
  // The world-space outline: a circle, or a box as four corners in order.
  struct Shape {
    bool circle = false;
    Vector2 center;
    float radius = 0.0f;
    std::array<Vector2, 4> corners;  // boxes: bottom-left, top-left, top-right, bottom-right
  };

  Event<Collider2D&> TriggerEntered{"TriggerEntered"};
  Event<Collider2D&> TriggerExited{"TriggerExited"};

  // The centre of the area in the object's own space.
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset) { _offset = offset; }

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

  // The world-space centre of the area.
  Vector2 Center() const;
  // Whether a world point (x, y) lies in the area, edge included.
  bool ContainsPoint(Vector2 world) const;
  bool ContainsPoint(Vector3 world) const { return ContainsPoint(Vector2{world.x, world.y}); }
  // The smallest world-space axis-aligned rectangle holding the area.
  Rect Bounds() const;
  // Whether the two areas share a point.
  bool Overlaps(const Collider2D& other) const;

  // The body whose object carries this collider or one of its parents.
  Rigidbody2D* AttachedRigidbody() const;

  virtual Shape WorldShape() const = 0;

  static bool ShapesOverlap(const Shape& a, const Shape& b);
  static bool ShapeContains(const Shape& shape, Vector2 point);
  static Rect ShapeBounds(const Shape& shape);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 _offset;
  bool _isTrigger = false;
};

}  // namespace engine
