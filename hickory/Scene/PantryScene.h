#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class PantryPage;

// Builds the pantry: the stone wall, the stand with four shelves of five
// places each, a piece and its shadow in every place, and the mouse on its
// rug with the trigger area that takes a piece.
class PantryScene {
 public:
  PantryScene() = delete;

  static constexpr const char* kPageName = "PantryPage";
  static constexpr int kPlacesPerShelf = 5;

  // Built inactive, under `application`, for the application to stack; the
  // caller links its DigitalClockPage.
  static PantryPage& Build(engine::Scene& scene, engine::SceneObject& application);
};

}  // namespace hickory
