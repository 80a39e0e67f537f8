/*
 * Passes the touches on the item's object to its OnDrag and OnPress, and measures the item by its
 * collider. A collider set in the scene is kept; otherwise the object's own is taken.
 */
#include "TovrinLib/Toolkit/Strip/StripItem.h"

#include "engine/Bind.h"
#include "engine/SceneObject.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

float StripItem::Width() const {
  const engine::BoxCollider2D* collider = BoxCollider.Get();
  // Without a collider the item adds no width to the strip.
  return collider ? collider->Size().x : 0.0f;
}

void StripItem::OnCreate() {
  if (BoxCollider.IsEmpty()) {
    if (auto* collider = Object().GetComponent<engine::BoxCollider2D>()) BoxCollider = *collider;
  }
  auto& listener = toolkit::TouchListener::Get(Object());
  _drag = listener.Drag.Connect(engine::Bind(*this, [](StripItem& item, engine::SceneObject&, engine::Vector2 delta) {
    item.OnDrag(delta);
  }));
  _press = listener.Press.Connect(engine::Bind(*this, [](StripItem& item, engine::SceneObject&, bool down) {
    item.OnPress(down);
  }));
}

}  // namespace tovrin
