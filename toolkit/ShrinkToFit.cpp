/*
 * Picks one scale for both axes from the widget's size and the room in its container.
 */
#include "toolkit/ShrinkToFit.h"

#include <algorithm>

#include "engine/Scene.h"
#include "toolkit/ContainerRect.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Widget.h"

namespace toolkit {

void ShrinkToFit::Apply() {
  engine::SceneObject& self = Object();
  Widget* widget = self.GetComponent<Widget>();
  if (!widget) return;
  auto* label = dynamic_cast<LabelWidget*>(widget);
  const engine::Vector2 size = label ? label->PrintedSize() : widget->LocalSize();
  const engine::Rect rect = ContainerRect::In(Scene(), Container.Get(), self.Parent());
  const engine::Vector2 room{rect.width * Part.x, rect.height * Part.y};

  // Starting at 1 rules out enlarging: a size of 400 by 50 in a room of 200 by 100 gives min(1,
  // 0.5, 2) = 0.5.
  float k = 1.0f;
  if (size.x > 0.0f) k = std::min(k, room.x / size.x);
  if (size.y > 0.0f) k = std::min(k, room.y / size.y);
  k = std::max(k, 0.0f);
  const engine::Vector3 scale{k, k, 1.0f};
  if (self.LocalScale() != scale) self.SetLocalScale(scale);
}

}  // namespace toolkit
