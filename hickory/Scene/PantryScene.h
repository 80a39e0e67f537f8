#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace hickory {

class PantryPage;

// A plain pantry page: a pale wall with its name and the home button. The
// shelves and the mouse come with the pantry itself.
class PantryScene {
 public:
  PantryScene() = delete;

  static constexpr const char* kPageName = "PantryPage";

  // Built inactive, under `application`, for the application to stack.
  static PantryPage& Build(engine::Scene& scene, engine::SceneObject& application);
};

}  // namespace hickory
