/*
 * Passes its object's drags to a scroll view, looked up through the parents when none is set.
 */
#include "toolkit/DragScrollView.h"

#include "toolkit/TouchListener.h"

namespace toolkit {

void DragScrollView::OnStart() {
  if (!ScrollView) ScrollView = Object().GetComponentInParent<toolkit::ScrollView>();
  // A second start must not add another handler, or each drag would scroll twice.
  if (_hooked) return;
  _hooked = true;
  const engine::Ref<DragScrollView> self(this);
  TouchListener::Get(Object()).Drag.Add([self](engine::SceneObject&, engine::Vector2 delta) {
    if (self && self->IsActiveAndEnabled() && self->ScrollView) self->ScrollView->Drag(delta);
  });
}

}  // namespace toolkit
