/*
 * Tells whether a point falls inside a clipping panel's visible region. OnStart stores the panel
 * only if it exists and clips; until then IsPointInner answers false for every point.
 */
#include "TovrinLib/Toolkit/Input/PointerManipulationReporter.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace tovrin {

void PointerManipulationReporter::OnStart() {
  toolkit::Panel* panel = toolkit::Panel::Of(Object());
  if (!panel) {
    engine::Log::Error("Can not find drag and drop panel.");
    return;
  }
  if (!panel->IsClipping()) {
    engine::Log::Error(Describe() + ": the panel '" + panel->Object().Name() +
                       "' must clip; the reporter sees no touches");
    return;
  }
  _uiPanel = panel;
  _panelTransform = panel->Object();
}

bool PointerManipulationReporter::IsPointInner(engine::Vector3 point) const {
  if (!_uiPanel || !_panelTransform) return false;
  const engine::Vector4 region = _uiPanel->FinalClipRegion();
  const engine::Platform& platform = Scene().Platform();
  const float screenWidth = static_cast<float>(platform.ScreenWidth());
  const float screenHeight = static_cast<float>(platform.ScreenHeight());
  const engine::Vector3 position = _panelTransform->LocalPosition();

  // The region's x and y are offsets from the screen's centre, z and w its size. On a screen 800
  // wide, region.x 0, region.z 200 and position.x 50 give left 350 and right 550; a point exactly
  // on an edge is outside.
  const float left = region.x + (screenWidth - region.z) * 0.5f + position.x;
  const float right = left + region.z;
  const float bottom = region.y + (screenHeight - region.w) * 0.5f + position.y;
  const float top = bottom + region.w;
  return left < point.x && point.x < right && bottom < point.y && point.y < top;
}

}  // namespace tovrin
