#pragma once

#include <cstddef>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "toolkit/LabelWidget.h"

namespace toolkit {

// A one-line text field: its label shows the value, or the placeholder
// (dimmed) while the value is empty. A click on its object selects it for
// typing and asks the platform for text input (phones raise their on-screen
// keyboard); a press anywhere else, or the field going away, ends it. While
// selected it takes what the frame's input says was typed, and its caret, if
// it has one, blinks at the end of the text. Insert and Erase type by hand.
class TextInput : public engine::Component {
 public:
  static constexpr double kCaretBlinkSeconds = 0.5;

  engine::Ref<LabelWidget> Label;
  // A thin widget beside the label that marks where typing goes; optional.
  engine::Ref<Widget> Caret;
  // 0 for no limit; counted in bytes of UTF-8.
  std::size_t CharacterLimit = 0;
  // Phones show their own copy of the text over the keyboard unless told not to.
  bool HideInput = false;

  engine::Event<const std::string&> Changed{"Changed"};

  const std::string& Value() const { return _value; }
  void SetValue(std::string value);
  const std::string& Placeholder() const { return _placeholder; }
  void SetPlaceholder(std::string text);

  bool IsSelected() const { return _selected; }
  void SetSelected(bool selected);

  void Insert(const std::string& text);
  // Removes the last character (a whole UTF-8 sequence).
  void Erase();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Show();
  // A press that went down this frame outside the field.
  bool PressedElsewhere() const;
  void PlaceCaret();

  std::string _value;
  std::string _placeholder;
  bool _selected = false;
  bool _hooked = false;
  double _caretSince = 0.0;
};

}  // namespace toolkit
