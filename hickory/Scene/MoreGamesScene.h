#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class MoreGamesPage;

// Builds the plain page that the more-games panel will lie on, with its back button.
class MoreGamesScene {
 public:
  static constexpr const char* kName = "MoreGamesPage";

  static MoreGamesPage& Build(engine::Scene& scene, engine::SceneObject& application);
};

}  // namespace hickory
