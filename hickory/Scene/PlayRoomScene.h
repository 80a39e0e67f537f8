#pragma once

#include "engine/Vector2.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class PlayRoomPage;

// The play room page: the room that zooms (wall, clock with its door and
// cuckoo bird, the cheese hanging from its balloons), the mouse and the hour
// hand's hint beside it, the clock's touch reporter, and the buttons. Design
// pixels of the 2048 x 1536 layout, y up, from the screen's centre.
class PlayRoomScene {
 public:
  PlayRoomScene() = delete;

  static constexpr const char* kPageName = "PlayRoomPage";
  static constexpr int kCheeseKind = 2;

  // As in every clock room: the face's centre comes to the world origin when
  // zoomed in, with the hour hint's radii on its dial.
  static constexpr engine::Vector2 kClockCentre{0.0f, 250.0f};
  static constexpr float kClockArtScale = 0.44f;
  static constexpr float kZoomCoeff = 2.5f;

  // The cheese hangs to the right of the clock and lands on the rug below.
  static constexpr engine::Vector2 kCheeseStart{430.0f, 90.0f};
  static constexpr engine::Vector2 kCheeseDown{430.0f, -475.0f};

  // Built inactive, under `application`, for the application to stack.
  static PlayRoomPage& Build(engine::Scene& scene, engine::SceneObject& application);
};

}  // namespace hickory
