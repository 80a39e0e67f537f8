#pragma once

#include <array>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector3.h"

namespace toolkit {

// The rectangle that anchors and stretches measure against: a widget's, a
// panel's view, or, with no container, the screen's.
class ContainerRect {
 public:
  ContainerRect() = delete;

  // The container's corners in world space (bottom-left, top-left, top-right, bottom-right).
  static std::array<engine::Vector3, 4> WorldCorners(engine::Scene& scene, const engine::SceneObject* container);

  // The same as a rectangle in the local space of `space` (null: world).
  static engine::Rect In(engine::Scene& scene, const engine::SceneObject* container, const engine::SceneObject* space);
};

}  // namespace toolkit
