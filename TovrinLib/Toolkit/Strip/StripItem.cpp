#include "TovrinLib/Toolkit/Strip/StripItem.h"

#include "engine/SceneObject.h"
#include "toolkit/TouchListener.h"

namespace tovrin {

float StripItem::Width() const {
  const engine::BoxCollider2D* collider = BoxCollider.Get();
  return collider ? collider->Size().x : 0.0f;
}

void StripItem::OnCreate() {
  if (BoxCollider.IsEmpty()) {
    if (auto* collider = Object().GetComponent<engine::BoxCollider2D>()) BoxCollider = *collider;
  }
  auto& listener = toolkit::TouchListener::Get(Object());
  const engine::Ref<StripItem> self(*this);
  _dragListener = listener.Drag.Add([self](engine::SceneObject&, engine::Vector2 delta) {
    if (auto* item = self.Get()) item->OnDrag(delta);
  });
  _pressListener = listener.Press.Add([self](engine::SceneObject&, bool down) {
    if (auto* item = self.Get()) item->OnPress(down);
  });
}

void StripItem::OnDestroy() {
  if (auto* listener = Object().GetComponent<toolkit::TouchListener>()) {
    listener->Drag.Remove(_dragListener);
    listener->Press.Remove(_pressListener);
  }
}

}  // namespace tovrin
