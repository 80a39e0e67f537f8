#pragma once

#include <functional>
#include <vector>

#include "TovrinLib/Core/Layout/Position.h"
#include "engine/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace tovrin {

class NavigationControl;

// A room's configuration asset through which a host app that runs the game as
// one of its modules takes part: the room tells it about its buttons and the
// end of the game. Standing alone, the game gets these hooks doing nothing;
// the game's managers add what its rooms ask of them.
class TasksManagerBase {
 public:
  virtual ~TasksManagerBase() = default;

  // The page this manager serves, or none.
  engine::Ref<NavigationControl> PageBase;

  virtual void SetRepeatAssignmentButton(engine::SceneObject* existingButton, std::function<void()> action,
                                         engine::Scene& scene, Position buttonPosition) {}
  virtual void SetRepeatAssignmentInteractable(bool interactable) {}
  // Null entries are skipped.
  virtual void SetNavigationButtons(const std::vector<engine::SceneObject*>& navigationButtons, engine::Scene& scene,
                                    Position homeButtonPosition) {}
  virtual void OnGameFinish() {}
  virtual void SetPageBase(NavigationControl* pageBase);

  // The host's own buttons and its record of a finished exercise; a game
  // that stands alone has neither.
  void InitRepeatAssignmentButton(std::function<void()> action, engine::Scene& scene, Position buttonPosition) {}
  void InitHomeButton(engine::Scene& scene, Position buttonPosition) {}
  void CompleteExercise() {}
};

}  // namespace tovrin
