#pragma once

#include "engine/Collider2D.h"

namespace engine {

// A rectangle of Size() around Offset(), in the object's own space; rotated,
// scaled and mirrored with the object. Box colliders are also what touches
// and drops aim at.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size() const { return _size; }
  // Negative sizes are taken as zero.
  void SetSize(Vector2 size);

  Shape WorldShape() const override;

 private:
  Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
