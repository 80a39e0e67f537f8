#pragma once

#include "engine/Vector2.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class KitchenPage;

// The kitchen page: the room that zooms (wall, clock with its door and
// cuckoo bird, jar, locks), the mouse and the hour hand's hint beside it, the
// clock's touch reporter, and the buttons. Design pixels of the 2048 x 1536
// layout, y up, from the screen's centre.
class KitchenScene {
 public:
  KitchenScene() = delete;

  static constexpr const char* kPageName = "KitchenPage";
  static constexpr int kCheeseKind = 1;

  // The small clock hangs here, 466 pixels across; zoomed in, the layout
  // grows by kZoomCoeff about the face's centre, which then lies on the world
  // origin with its numerals 0.43 world units out (the hour hint lets go at 0.4).
  static constexpr engine::Vector2 kClockCentre{0.0f, 250.0f};
  static constexpr float kClockArtScale = 0.44f;
  static constexpr float kZoomCoeff = 2.5f;

  // Built inactive, under `application`, for the application to stack.
  static KitchenPage& Build(engine::Scene& scene, engine::SceneObject& application);
};

}  // namespace hickory
