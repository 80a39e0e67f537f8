#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger, in screen pixels with the origin at the bottom left.
struct Touch {
  std::int64_t id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 delta;
};

// One step of typing: characters (UTF-8) added at the end of the text, or
// the last character taken back.
struct TextEdit {
  enum class Kind { Insert, Erase };
  Kind kind = Kind::Insert;
  std::string text;

  bool operator==(const TextEdit&) const = default;
};

// What the player did this frame. The backend fills it before the frame runs.
class Input {
 public:
  const std::vector<Touch>& Touches() const { return _touches; }
  std::size_t TouchCount() const { return _touches.size(); }

  // The primary (left) mouse button.
  bool MouseButton() const { return _mouseHeld; }
  bool MouseButtonDown() const { return _mouseDown; }
  bool MouseButtonUp() const { return _mouseUp; }
  bool MousePresent() const { return _mousePresent; }
  Vector2 MousePosition() const { return _mousePosition; }

  // Escape on the desktop, the back key on phones.
  bool BackPressed() const { return _backPressed; }

  // What was typed this frame, in order; backends deliver typing only while
  // the platform's text input is on.
  const std::vector<TextEdit>& TextEdits() const { return _textEdits; }

  // Backend side: start a new frame of input, keeping held fingers and the button.
  void BeginFrame();
  void SetTouch(std::int64_t id, TouchPhase phase, Vector2 position);
  void SetMouse(Vector2 position);
  void SetMouseButton(bool held);
  void PressBack() { _backPressed = true; }
  void Type(std::string_view text);
  void EraseTyped() { _textEdits.push_back({TextEdit::Kind::Erase, {}}); }

 private:
  std::vector<Touch> _touches;
  bool _mouseHeld = false;
  bool _mouseDown = false;
  bool _mouseUp = false;
  bool _mousePresent = false;
  Vector2 _mousePosition;
  bool _backPressed = false;
  std::vector<TextEdit> _textEdits;
};

}  // namespace engine
