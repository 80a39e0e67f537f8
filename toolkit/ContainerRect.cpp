/*
 * Finds a container's four world corners and reduces them to an upright box in another object's
 * space.
 */
#include "toolkit/ContainerRect.h"

#include <algorithm>

#include "engine/Scene.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/Widget.h"

namespace toolkit {

std::array<engine::Vector3, 4> ContainerRect::WorldCorners(engine::Scene& scene, const engine::SceneObject* container) {
  if (container) {
    // A widget wins over a panel on the same object; an object with neither falls through to the
    // screen, like a null container.
    if (const Widget* widget = container->GetComponent<Widget>()) return widget->WorldCorners();
    if (const Panel* panel = container->GetComponent<Panel>()) return panel->WorldCorners();
  }
  const engine::Vector2 screen = ScreenSpace::ScreenSize(scene);
  const engine::Vector3 min = ScreenSpace::ScreenToWorldPoint(scene, {0.0f, 0.0f});
  const engine::Vector3 max = ScreenSpace::ScreenToWorldPoint(scene, screen);
  return {engine::Vector3{min.x, min.y, 0}, engine::Vector3{min.x, max.y, 0}, engine::Vector3{max.x, max.y, 0},
          engine::Vector3{max.x, min.y, 0}};
}

engine::Rect ContainerRect::In(engine::Scene& scene, const engine::SceneObject* container,
                               const engine::SceneObject* space) {
  const std::array<engine::Vector3, 4> corners = WorldCorners(scene, container);
  engine::Vector2 min{}, max{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Each corner is converted before measuring, so a turned container gives its bounding box:
    // (0,1), (1,2), (2,1), (1,0) become min (0,0), max (2,2).
    const engine::Vector2 p = (space ? space->InverseTransformPoint(corners[i]) : corners[i]).XY();
    if (i == 0) {
      // The first corner seeds both ends; starting from zero would pull the origin into the box.
      min = max = p;
      continue;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return engine::Rect::FromMinMax(min, max);
}

}  // namespace toolkit
