#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace toolkit {

// Receives the toolkit's touch events for the collider on its object. The
// object that a finger (or the mouse) pressed captures it: drags and the
// release go to it wherever the finger moves. A click is raised only when the
// same pointer both pressed and released on it. Events are raised only while
// the listener is active and enabled. Deltas are screen pixels.
class TouchListener : public engine::Component {
 public:
  // true on the press, false on the release.
  engine::Event<engine::SceneObject&, bool> Press{"Press"};
  engine::Event<engine::SceneObject&> Release{"Release"};
  engine::Event<engine::SceneObject&> Click{"Click"};
  engine::Event<engine::SceneObject&, engine::Vector2> Drag{"Drag"};
  // The pressing pointer left the object's collider, or came back over it.
  engine::Event<engine::SceneObject&> DragOut{"DragOut"};
  engine::Event<engine::SceneObject&> DragOver{"DragOver"};

  // The listener on `object`, added if there is none yet.
  static TouchListener& Get(engine::SceneObject& object);

  // Held by at least one pointer.
  bool IsPressed() const { return _pressCount > 0; }
  // Screen position of the pointer whose event is being raised (or was last).
  engine::Vector2 PointerPosition() const { return _pointerPosition; }

 private:
  friend class TouchDispatcher;

  int _pressCount = 0;
  engine::Vector2 _pointerPosition;
};

}  // namespace toolkit
