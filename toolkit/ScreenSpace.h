#pragma once

#include <array>

#include "engine/Matrix4.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Scene;
}

namespace toolkit {

// Between the world and the screen (pixels, origin bottom left) as the
// toolkit sees it: through the root's UI camera, or, without one, as a UI
// camera at the world origin would.
class ScreenSpace {
 public:
  ScreenSpace() = delete;

  static engine::Vector2 ScreenSize(engine::Scene& scene);
  static engine::Matrix4 WorldToScreen(engine::Scene& scene);
  static engine::Vector2 WorldToScreenPoint(engine::Scene& scene, engine::Vector3 world);
  static engine::Vector3 ScreenToWorldPoint(engine::Scene& scene, engine::Vector2 screen);
  // The screen rectangle that holds all four world points.
  static engine::Rect WorldToScreenRect(engine::Scene& scene, const std::array<engine::Vector3, 4>& corners);
};

}  // namespace toolkit
