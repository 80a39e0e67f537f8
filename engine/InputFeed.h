#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Vector2.h"

namespace engine {

// Pointer events as a backend receives them, handed to Input one frame at a
// time. A finger (or the mouse button) that goes down and up within one
// frame would show only as "ended", and the tap would be lost: the release
// is held back to the next frame, so every press is seen down first.
// Positions are screen pixels, origin bottom-left.
class InputFeed {
 public:
  void TouchDown(std::int64_t id, Vector2 position) { _queue.push_back({Kind::TouchDown, id, position}); }
  void TouchMove(std::int64_t id, Vector2 position) { _queue.push_back({Kind::TouchMove, id, position}); }
  void TouchUp(std::int64_t id, Vector2 position) { _queue.push_back({Kind::TouchUp, id, position}); }
  void TouchCancel(std::int64_t id, Vector2 position) { _queue.push_back({Kind::TouchCancel, id, position}); }
  void MouseMove(Vector2 position) { _queue.push_back({Kind::MouseMove, 0, position}); }
  void MouseButton(bool down, Vector2 position) {
    _queue.push_back({down ? Kind::MouseDown : Kind::MouseUp, 0, position});
  }
  void Back() { _queue.push_back({Kind::Back, 0, {}}); }
  // Typing, in the order it arrived among the other events.
  void Text(std::string_view text) { _queue.push_back({Kind::Text, 0, {}, std::string(text)}); }
  void Erase() { _queue.push_back({Kind::Erase, 0, {}}); }

  // Starts the frame's input (Input::BeginFrame) and applies what arrived,
  // keeping back what must wait for the next frame.
  void Apply(Input& input);

  bool Pending() const { return !_queue.empty(); }
  void Clear() { _queue.clear(); }

 private:
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Back, Text, Erase };
  struct Event {
    Kind kind;
    std::int64_t id;
    Vector2 position;
    std::string text;
  };

  std::vector<Event> _queue;
};

}  // namespace engine
