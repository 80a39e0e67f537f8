/*
 * Turns the queue of raw events into one frame of Input state, replaying them in arrival order.
 * Pointer events that must wait go back into the queue and lead the next call, ahead of whatever
 * arrives in between.
 */
#include "engine/InputFeed.h"

#include <algorithm>

namespace engine {

void InputFeed::Apply(Input& input) {
  input.BeginFrame();

  std::vector<Event> arrived;
  // Emptying the queue first lets the loop push held events back without disturbing the list it
  // walks.
  arrived.swap(_queue);
  std::vector<std::int64_t> begun;     // fingers that went down this frame
  std::vector<std::int64_t> deferred;  // fingers whose events wait for the next frame
  bool mouseWentDown = false;
  bool mouseDeferred = false;
  const auto contains = [](const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };

  for (const Event& event : arrived) {
    switch (event.kind) {
      case Kind::TouchDown:
      case Kind::TouchMove:
      case Kind::TouchUp:
      case Kind::TouchCancel: {
        const bool ending = event.kind == Kind::TouchUp || event.kind == Kind::TouchCancel;
        // Once one event of a finger waits, its later ones wait too, or they would overtake it.
        // Down, move, up in one frame gives Began with the move's delta now, and Ended next frame.
        if (contains(deferred, event.id) || (ending && contains(begun, event.id))) {
          if (!contains(deferred, event.id)) deferred.push_back(event.id);
          _queue.push_back(event);
          break;
        }
        if (event.kind == Kind::TouchDown) {
          begun.push_back(event.id);
          input.SetTouch(event.id, TouchPhase::Began, event.position);
        } else if (event.kind == Kind::TouchMove) {
          input.SetTouch(event.id, TouchPhase::Moved, event.position);
        } else {
          input.SetTouch(event.id, event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled,
                         event.position);
        }
        break;
      }
      case Kind::MouseMove:
      case Kind::MouseDown:
      case Kind::MouseUp:
        if (mouseDeferred || (event.kind == Kind::MouseUp && mouseWentDown)) {
          mouseDeferred = true;
          _queue.push_back(event);
          break;
        }
        input.SetMouse(event.position);
        if (event.kind == Kind::MouseDown) {
          // Read before SetMouseButton changes it: a repeated press of a held button is no new
          // press, so its release need not wait.
          if (!input.MouseButton()) mouseWentDown = true;
          input.SetMouseButton(true);
        } else if (event.kind == Kind::MouseUp) {
          input.SetMouseButton(false);
        }
        break;
      case Kind::Back:
        input.PressBack();
        break;
      case Kind::Text:
        input.Type(event.text);
        break;
      case Kind::Erase:
        input.EraseTyped();
        break;
    }
  }
}

}  // namespace engine
