#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class DigitalClockPage;

// Builds the digital-clock game: the blue room, the analog clock that shows
// the time to set, the display with its plus, minus and ok buttons, and the
// mouse holding its piece.
class DigitalClockScene {
 public:
  static constexpr const char* kName = "DigitalClockPage";

  static DigitalClockPage& Build(engine::Scene& scene, engine::SceneObject& application);
};

}  // namespace hickory
