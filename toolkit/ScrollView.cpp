/*
 * Scrolls by moving the panel and shifting its clip offset by the opposite amount. Drag turns
 * screen pixels into parent units and hands them to MoveRelative, which moves, closes gaps at the
 * edges if asked to, and then updates the bars. The bars use remembered bounds, so after the
 * content changes UpdateScrollbars(true) has to be called.
 */
#include "toolkit/ScrollView.h"

#include <algorithm>

#include "engine/Scene.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/Widget.h"

namespace toolkit {

void ScrollView::OnStart() { UpdateScrollbars(true); }

engine::Rect ScrollView::Bounds() const {
  const engine::SceneObject& self = Object();
  bool any = false;
  engine::Vector2 min{}, max{};
  for (const Widget* widget : self.GetComponentsInChildren<Widget>(false)) {
    // The panel's own widget, such as a background, is left out, as it would count as content.
    // With no widget left the result is an empty rectangle.
    if (&widget->Object() == &self || !widget->Enabled()) continue;
    for (const engine::Vector3& corner : widget->WorldCorners()) {
      const engine::Vector2 p = self.InverseTransformPoint(corner).XY();
      min = any ? engine::Vector2{std::min(min.x, p.x), std::min(min.y, p.y)} : p;
      max = any ? engine::Vector2{std::max(max.x, p.x), std::max(max.y, p.y)} : p;
      any = true;
    }
  }
  return any ? engine::Rect::FromMinMax(min, max) : engine::Rect{};
}

void ScrollView::Drag(engine::Vector2 screenDelta) {
  const engine::SceneObject* parent = Object().Parent();
  engine::Scene& scene = Scene();
  const engine::Vector3 from = ScreenSpace::ScreenToWorldPoint(scene, {0.0f, 0.0f});
  const engine::Vector3 to = ScreenSpace::ScreenToWorldPoint(scene, screenDelta);
  // The difference of two converted points cancels the parent's position and leaves a pure
  // distance, in the units that the local position uses.
  engine::Vector2 delta = parent ? (parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from)).XY()
                                 : (to - from).XY();
  if (MovementType == Movement::Horizontal) delta.y = 0.0f;
  if (MovementType == Movement::Vertical) delta.x = 0.0f;
  MoveRelative(delta);
}

void ScrollView::MoveRelative(engine::Vector2 delta) {
  Panel* panel = GetPanel();
  if (!panel || (delta.x == 0.0f && delta.y == 0.0f)) return;
  engine::SceneObject& self = Object();
  self.SetLocalPosition(self.LocalPosition() + engine::Vector3{delta.x, delta.y, 0.0f});
  panel->SetClipOffset(panel->ClipOffset() - delta);
  if (RestrictWithinPanel) RestrictWithinBounds();
  UpdateScrollbars(false);
}

void ScrollView::RestrictWithinBounds() {
  Panel* panel = GetPanel();
  if (!panel) return;
  const engine::Vector4 view = panel->FinalClipRegion();
  const engine::Rect content = Bounds();
  const float viewLeft = view.x - view.z * 0.5f, viewRight = view.x + view.z * 0.5f;
  const float viewBottom = view.y - view.w * 0.5f, viewTop = view.y + view.w * 0.5f;

  engine::Vector2 fix{};
  if (MovementType != Movement::Vertical) {
    if (content.width <= view.z || content.XMin() > viewLeft) {
      // Content narrower than the view is pinned to the left edge. With the view's left at -100
      // and the content's at -60, the fix is -40: the offset grows by 40 and the view's left
      // becomes -60.
      fix.x = viewLeft - content.XMin();
    } else if (content.XMax() < viewRight) {
      fix.x = viewRight - content.XMax();
    }
  }
  if (MovementType != Movement::Horizontal) {
    if (content.height <= view.w || content.YMax() < viewTop) {
      // Vertically the top edge wins, so short content hangs from the top of the view.
      fix.y = viewTop - content.YMax();
    } else if (content.YMin() > viewBottom) {
      fix.y = viewBottom - content.YMin();
    }
  }
  if (fix.x == 0.0f && fix.y == 0.0f) return;
  // Moving the panel moves the content against the view, which the clip offset holds still.
  engine::SceneObject& self = Object();
  self.SetLocalPosition(self.LocalPosition() + engine::Vector3{fix.x, fix.y, 0.0f});
  panel->SetClipOffset(panel->ClipOffset() - fix);
}

void ScrollView::UpdateScrollbars(bool recalculateBounds) {
  Panel* panel = GetPanel();
  if (!panel) return;
  // Scrolling moves the view, not the content, in the panel's space: the
  // bounds hold until the content itself changes.
  if (recalculateBounds || !_boundsKnown) {
    _bounds = Bounds();
    _boundsKnown = true;
  }
  const engine::Rect content = _bounds;
  const engine::Vector4 view = panel->FinalClipRegion();
  // Content that fits leaves its bar untouched, which also keeps the divisor below above zero.
  if (HorizontalScrollBar && content.width > view.z) {
    const float left = view.x - view.z * 0.5f;
    // The share of the hidden width that lies left of the view: content 500 wide from 0 and a view
    // of 200 starting at 150 give 150 / 300 = 0.5.
    HorizontalScrollBar->SetValue((left - content.XMin()) / (content.width - view.z));
  }
  if (VerticalScrollBar && content.height > view.w) {
    const float top = view.y + view.w * 0.5f;
    // Measured from the top, so 0 is the top of the content and 1 its bottom.
    VerticalScrollBar->SetValue((content.YMax() - top) / (content.height - view.w));
  }
}

}  // namespace toolkit
