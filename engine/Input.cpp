#include "engine/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  // Fingers that ended last frame are gone; the rest stay down without moving
  // until the backend says otherwise.
  std::erase_if(_touches, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  _mouseDown = false;
  _mouseUp = false;
  _backPressed = false;
  _textEdits.clear();
}

void Input::Type(std::string_view text) {
  if (text.empty()) return;
  // Characters that arrive in pieces within a frame are one insertion.
  if (!_textEdits.empty() && _textEdits.back().kind == TextEdit::Kind::Insert) {
    _textEdits.back().text.append(text);
    return;
  }
  _textEdits.push_back({TextEdit::Kind::Insert, std::string(text)});
}

void Input::SetTouch(std::int64_t id, TouchPhase phase, Vector2 position) {
  auto it = std::find_if(_touches.begin(), _touches.end(),
                         [id](const Touch& touch) { return touch.id == id; });
  if (it == _touches.end()) {
    _touches.push_back({id, phase, position, {}});
    return;
  }
  it->delta += position - it->position;
  it->position = position;
  // A finger that began this frame stays "began" even if it also moved.
  if (it->phase == TouchPhase::Began && phase == TouchPhase::Moved) return;
  it->phase = phase;
}

void Input::SetMouse(Vector2 position) {
  _mousePresent = true;
  _mousePosition = position;
}

void Input::SetMouseButton(bool held) {
  if (held && !_mouseHeld) _mouseDown = true;
  if (!held && _mouseHeld) _mouseUp = true;
  _mouseHeld = held;
}

}  // namespace engine
