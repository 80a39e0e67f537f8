/*
 * Lays out child objects one after another by their collider sizes. OnReposition gathers the
 * children, sorts them if asked, and walks them with a running x or y; requests made before
 * OnStart are only flagged. Afterwards an enclosing scroll view is told to update its scrollbars.
 */
#include "TovrinLib/Toolkit/Layout/UIList.h"

#include <algorithm>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "toolkit/ScrollView.h"

namespace tovrin {

bool UIList::SortByName(const engine::SceneObject& a, const engine::SceneObject& b) { return a.Name() < b.Name(); }

void UIList::OnStart() {
  // Must be set before OnReposition, which otherwise only raises the Reposition flag and returns.
  mStarted = true;
  const bool smoothly = animateSmoothly;
  animateSmoothly = false;
  OnReposition();
  animateSmoothly = smoothly;
}

void UIList::OnUpdate() {
  // With RunOnlyOnce off, the list is laid out again every frame.
  if (!RunOnlyOnce) Reposition = true;
  if (Reposition) OnReposition();
}

void UIList::OnReposition() {
  if (!mStarted) {
    Reposition = true;
    return;
  }
  Reposition = false;

  engine::SceneObject& self = Object();
  std::vector<engine::SceneObject*> children;
  for (std::size_t i = 0; i < self.ChildCount(); ++i) {
    engine::SceneObject& child = self.Child(i);
    if (sorted && hideInactive && !child.ActiveSelf()) continue;
    children.push_back(&child);
  }
  if (sorted) {
    // Stable, so children with equal names keep their order in the scene.
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::SceneObject* a, const engine::SceneObject* b) { return SortByName(*a, *b); });
  }

  float x = 0.0f;
  float y = 0.0f;
  for (std::size_t i = 0; i < children.size(); ++i) {
    engine::SceneObject& child = *children[i];
    if (hideInactive && !child.ActiveSelf()) continue;
    const auto* collider = child.GetComponent<engine::BoxCollider2D>();
    if (!collider) continue;

    const engine::Vector2 size = collider->Size();
    // Only the child at index 0 shifts the start, by half its own size.
    if (i == 0) {
      if (arrangement == Arrangement::Vertical) {
        y -= size.y * 0.5f;
      } else {
        x -= size.x * 0.5f;
      }
    }
    const float z = child.LocalPosition().z;
    // Positions are centres and y grows downward here, hence the minus. In a vertical list of
    // heights 40 and 60, y starts at -20, so the first centre is at 0 and the second at -(30 + 20)
    // = -50, edge to edge.
    child.SetLocalPosition({size.x * 0.5f + x, -(size.y * 0.5f + y), z});
    if (arrangement == Arrangement::Vertical) {
      y += size.y;
    } else {
      x += size.x;
    }
  }

  if (auto* scrollView = self.GetComponentInParent<toolkit::ScrollView>()) scrollView->UpdateScrollbars(true);
}

}  // namespace tovrin
