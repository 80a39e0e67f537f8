#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class MenuPage;

// Builds the start page: the meadow, the game's name, play, music, rating,
// outside-link and more-games buttons.
class MenuScene {
 public:
  static constexpr const char* kName = "MenuPage";

  static MenuPage& Build(engine::Scene& scene, engine::SceneObject& application, engine::SceneObject& selectGamePage,
                         engine::SceneObject& moreGamesPage);
};

}  // namespace hickory
