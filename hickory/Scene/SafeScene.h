#pragma once

#include "engine/Vector2.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class SafePage;

// The safe room: the room that zooms (the wall, three safes on a bench, each
// with the clock in its door, its handle and its coin, and the cheese machine
// with its coin slot), the mouse and the clock's buttons beside it, the clock's
// touch reporter and the home button. Design pixels of the 2048 x 1536
// layout, y up, from the screen's centre.
class SafeScene {
 public:
  SafeScene() = delete;

  static constexpr const char* kPageName = "SafeRoomPage";
  static constexpr int kCheeseKind = 3;

  // Each clock is 304 pixels across in its door; zoomed in, the room grows by
  // kClockZoomCoeff about the face's centre, which then lies on the world
  // origin as large as the kitchen's clock.
  static constexpr float kClockArtScale = 0.287f;
  static constexpr float kClockZoomCoeff = 3.83f;
  static constexpr float kMachineZoomCoeff = 1.6f;

  // Built inactive, under `application`, for the application to stack.
  static SafePage& Build(engine::Scene& scene, engine::SceneObject& application);
};

}  // namespace hickory
