/*
 * Works out one point of a container's rectangle in the parent's space and moves the object there,
 * at start and on later updates unless RunOnlyOnce is set.
 */
#include "toolkit/Anchor.h"

#include "toolkit/ContainerRect.h"

namespace toolkit {

void Anchor::Apply() {
  engine::SceneObject& self = Object();
  const engine::Rect rect = ContainerRect::In(Scene(), Container.Get(), self.Parent());
  const engine::Vector2 fraction = PivotFraction(Side) + RelativeOffset;
  const engine::Vector2 point = rect.Min() + engine::Vector2::Scale(rect.Size(), fraction) + PixelOffset;
  const engine::Vector3 position = self.LocalPosition();
  // Writes only when x or y differs; z is carried over.
  if (position.x != point.x || position.y != point.y) self.SetLocalPosition({point.x, point.y, position.z});
  _applied = true;
}

void Anchor::OnStart() { Apply(); }

void Anchor::OnUpdate() {
  if (RunOnlyOnce && _applied) return;
  Apply();
}

}  // namespace toolkit
