/*
 * Works out which region a panel shows and where that region lies in the world and on the screen.
 * FinalClipRegion is the base: the view size, the world corners and, through those, the screen
 * clip are derived from it on each call, so nothing needs refreshing after a panel moves.
 */
#include "toolkit/Panel.h"

#include <algorithm>
#include <climits>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "toolkit/Root.h"
#include "toolkit/ScreenSpace.h"

namespace toolkit {

void Panel::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

void Panel::SetClipRegion(engine::Vector4 region) {
  // A negative size becomes 0, so the left and bottom edges never pass the right and top ones.
  region.z = std::max(0.0f, region.z);
  region.w = std::max(0.0f, region.w);
  _clipRegion = region;
}

engine::Vector4 Panel::FinalClipRegion() const {
  if (IsClipping()) {
    return {_clipRegion.x + _clipOffset.x, _clipRegion.y + _clipOffset.y, _clipRegion.z, _clipRegion.w};
  }
  // The whole screen, seen from the panel: its centre is the root's origin.
  const Root* root = Root::Find(Scene());
  const engine::Vector2 screen = ScreenSpace::ScreenSize(Scene());
  const engine::SceneObject& self = Object();
  const engine::Vector3 centre =
      root ? self.InverseTransformPoint(root->Object().Position()) : engine::Vector3{};
  const engine::Vector3 scale = self.LossyScale();
  const float rootScale = root ? root->Object().LossyScale().x : 1.0f;
  // Converts pixels to panel units: a root scale of 0.002 and a panel scale of 0.004 give 0.5, so
  // 1000 pixels are 500 units. A zero scale would divide by zero and counts as a factor of 1.
  const float sx = scale.x != 0.0f ? rootScale / scale.x : 1.0f;
  const float sy = scale.y != 0.0f ? rootScale / scale.y : 1.0f;
  return {centre.x, centre.y, screen.x * std::abs(sx), screen.y * std::abs(sy)};
}

engine::Vector2 Panel::ViewSize() const {
  const engine::Vector4 region = FinalClipRegion();
  return {region.z, region.w};
}

std::array<engine::Vector3, 4> Panel::WorldCorners() const {
  const engine::Vector4 r = FinalClipRegion();
  const float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
  const float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
  const engine::SceneObject& self = Object();
  return {self.TransformPoint({x0, y0, 0}), self.TransformPoint({x0, y1, 0}),
          self.TransformPoint({x1, y1, 0}), self.TransformPoint({x1, y0, 0})};
}

std::optional<engine::Rect> Panel::ScreenClip() const {
  std::optional<engine::Rect> clip;
  for (const engine::SceneObject* o = &Object(); o; o = o->Parent()) {
    const Panel* panel = o->GetComponent<Panel>();
    // Panels that do not clip are passed over, but the walk goes on, so a panel without clipping
    // still gets the clip of those above it.
    if (!panel || !panel->IsClipping()) continue;
    const engine::Rect own = ScreenSpace::WorldToScreenRect(Scene(), panel->WorldCorners());
    clip = clip ? engine::Rect::Intersection(*clip, own) : own;
  }
  return clip;
}

int Panel::NextFreeDepth(const engine::Scene& scene) {
  int deepest = INT_MIN;
  for (const Panel* panel : scene.FindComponents<Panel>(true)) deepest = std::max(deepest, panel->Depth());
  // INT_MIN stands for a scene without panels, which starts at 0; depths 0, 5 and 3 give 6.
  return deepest == INT_MIN ? 0 : deepest + 1;
}

Panel* Panel::Of(const engine::SceneObject& object) { return object.GetComponentInParent<Panel>(); }

}  // namespace toolkit
