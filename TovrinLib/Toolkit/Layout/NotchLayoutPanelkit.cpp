/*
 * Shifts a widget sideways when one of two opposite corners lies outside the safe area. The
 * corners are projected to screen pixels, the overlap is measured there, and the result is turned
 * back into the widget's own units before it is added to its local x.
 */
#include "TovrinLib/Toolkit/Layout/NotchLayoutPanelkit.h"

#include "engine/Scene.h"
#include "toolkit/Root.h"

namespace tovrin {

void NotchLayoutPanelkit::OnStart() { UpdatePosition(); }

void NotchLayoutPanelkit::UpdatePosition() {
  engine::Camera* camera = MainCamera.Get();
  if (!camera) {
    const toolkit::Root* root = toolkit::Root::Find(Scene());
    camera = root ? root->Camera() : nullptr;
  }
  // Last resort when neither MainCamera nor a toolkit root supplies a camera.
  if (!camera) camera = Scene().FindComponent<engine::Camera>();
  if (!camera || !Widget || !IsActiveAndEnabled()) return;

  const auto corners = Widget->LocalCorners();
  const engine::Vector3 localMin = corners[0];
  const engine::Vector3 localMax = corners[2];
  engine::SceneObject& widgetObject = Widget->Object();
  const engine::Vector2 s0 = camera->WorldToScreenPoint(widgetObject.TransformPoint(localMin));
  const engine::Vector2 s2 = camera->WorldToScreenPoint(widgetObject.TransformPoint(localMax));

  const engine::Rect safe = Scene().Platform().SafeArea();
  const auto inside = [&](engine::Vector2 p) {
    return p.x >= safe.XMin() && p.x < safe.XMax() && p.y >= safe.YMin() && p.y < safe.YMax();
  };
  if (inside(s0) && inside(s2)) return;

  float direction = 1.0f;
  float distance = 0.0f;
  if (s0.x < safe.XMin()) {
    distance = safe.XMin() - s0.x;
  } else if (s2.x > safe.XMax()) {
    direction = -1.0f;
    distance = s2.x - safe.XMax();
  }

  const float screenWidth = s2.x - s0.x;
  // A projected width of zero would make the division below fail.
  if (screenWidth == 0.0f) return;
  // A widget 100 units wide that covers 200 pixels gives 0.5, so an overlap of 30 pixels moves it
  // by 15 units.
  const float unitsPerPixel = (localMax.x - localMin.x) / screenWidth;
  engine::Vector3 position = widgetObject.LocalPosition();
  position.x += direction * distance * unitsPerPixel;
  position.x += direction * Offset * unitsPerPixel;
  widgetObject.SetLocalPosition(position);
}

}  // namespace tovrin
