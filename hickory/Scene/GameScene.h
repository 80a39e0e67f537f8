#pragma once

#include <string>

namespace engine {
class Scene;
class SceneObject;
}

namespace hickory {

struct GameSceneOptions {
  bool showSplash = true;
  std::string startPage;  // empty: the game's own start page
};

// Builds the game's one scene: the application object and every page under it.
engine::SceneObject& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace hickory
