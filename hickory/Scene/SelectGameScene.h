#pragma once

#include <array>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class SelectGamePage;

// Builds game selection: the four rooms' pictures and the pantry's. A room
// whose page is not given is not there yet, and its picture shows disabled;
// without a pantry page there is no pantry button.
class SelectGameScene {
 public:
  static constexpr const char* kName = "SelectGamePage";

  // Kitchen, play room, safe room, hall.
  using Rooms = std::array<engine::SceneObject*, 4>;

  static SelectGamePage& Build(engine::Scene& scene, engine::SceneObject& application, const Rooms& rooms,
                               engine::SceneObject* pantryPage);
};

}  // namespace hickory
