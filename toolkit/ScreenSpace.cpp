/*
 * Converts between world and screen positions with one matrix, which WorldToScreen makes anew on
 * each call from the root's camera or from the screen size alone. The other conversions go through
 * it, so they agree with each other in both cases.
 */
#include "toolkit/ScreenSpace.h"

#include <algorithm>

#include "engine/Scene.h"
#include "toolkit/Root.h"
#include "toolkit/UICamera.h"

namespace toolkit {

engine::Vector2 ScreenSpace::ScreenSize(engine::Scene& scene) {
  const engine::Platform& platform = scene.Platform();
  return {static_cast<float>(platform.ScreenWidth()), static_cast<float>(platform.ScreenHeight())};
}

engine::Matrix4 ScreenSpace::WorldToScreen(engine::Scene& scene) {
  const Root* root = Root::Find(scene);
  if (root && root->Camera()) return root->Camera()->WorldToScreenMatrix();

  const engine::Vector2 screen = ScreenSize(scene);
  // On a 1920 by 1080 screen with a half-height of 1, a unit is 540 pixels and the world origin
  // lands on (960, 540).
  const float pixelsPerUnit = screen.y * 0.5f / UICamera::kOrthographicSize;
  return engine::Matrix4::TRS({screen.x * 0.5f, screen.y * 0.5f, 0.0f}, engine::Quaternion::Identity(),
                              {pixelsPerUnit, pixelsPerUnit, 1.0f});
}

engine::Vector2 ScreenSpace::WorldToScreenPoint(engine::Scene& scene, engine::Vector3 world) {
  return WorldToScreen(scene).MultiplyPoint(world).XY();
}

engine::Vector3 ScreenSpace::ScreenToWorldPoint(engine::Scene& scene, engine::Vector2 screen) {
  const engine::Vector3 world = WorldToScreen(scene).InverseAffine().MultiplyPoint({screen.x, screen.y, 0.0f});
  // A screen point has no depth of its own, so the result is put on the plane z = 0.
  return {world.x, world.y, 0.0f};
}

engine::Rect ScreenSpace::WorldToScreenRect(engine::Scene& scene, const std::array<engine::Vector3, 4>& corners) {
  const engine::Matrix4 toScreen = WorldToScreen(scene);
  // Starting from the first corner instead of zero keeps the origin out of the rectangle; a turned
  // shape gets the upright box around it.
  engine::Vector2 min = toScreen.MultiplyPoint(corners[0]).XY();
  engine::Vector2 max = min;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const engine::Vector2 p = toScreen.MultiplyPoint(corners[i]).XY();
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return engine::Rect::FromMinMax(min, max);
}

}  // namespace toolkit
