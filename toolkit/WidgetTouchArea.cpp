/*
 * Sizes and centres an object's box collider on its widget, writing only values that differ, so a
 * per-frame call leaves a fitting collider untouched.
 */
#include "toolkit/WidgetTouchArea.h"

#include "engine/BoxCollider2D.h"
#include "toolkit/Widget.h"

namespace toolkit {

void WidgetTouchArea::Fit(engine::SceneObject& object, engine::Vector2 scale) {
  auto* collider = object.GetComponent<engine::BoxCollider2D>();
  const auto* widget = object.GetComponent<Widget>();
  if (!collider || !widget) return;
  const engine::Vector2 size = widget->LocalSize();
  const engine::Vector2 wanted{size.x * scale.x, size.y * scale.y};
  if (collider->Size() != wanted) collider->SetSize(wanted);
  // Centred on the widget, wherever its pivot puts it.
  const engine::Vector2 pivot = widget->PivotOffset();
  // Uses the unscaled size: 100 by 40 with pivot fraction (0, 0) gives (50, 20) at any scale.
  const engine::Vector2 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
  if (collider->Offset() != centre) collider->SetOffset(centre);
}

}  // namespace toolkit
