/*
 * Keeps a string edited at its end and mirrors it in a label and a caret. A click selects the
 * field; OnUpdate then feeds the frame's edits to Insert and Erase, which both go through
 * SetValue, so the byte limit, the label refresh and the Changed event apply to typed and assigned
 * text alike. SetSelected pairs the start and stop of the platform's text input, and OnDisable
 * ends it through the same method.
 */
#include "toolkit/TextInput.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "toolkit/Root.h"
#include "toolkit/TouchDispatcher.h"
#include "toolkit/TouchListener.h"

namespace toolkit {

namespace {

constexpr float kPlaceholderAlpha = 0.5f;
// Between the last character and the caret, in the label's units.
constexpr float kCaretGap = 2.0f;

// The start of the UTF-8 character that holds byte `index`.
std::size_t CharacterStart(const std::string& text, std::size_t index) {
  while (index > 0 && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80) --index;
  // UTF-8 continuation bytes have the form 10xxxxxx, so the loop steps back to a lead byte. With a
  // limit of 4, "abcé" (5 bytes) is cut from index 4 back to 3, leaving "abc".
  return index;
}

}  // namespace

void TextInput::SetValue(std::string value) {
  // Cut at the start of a character, never inside one.
  if (CharacterLimit > 0 && value.size() > CharacterLimit) value.resize(CharacterStart(value, CharacterLimit));
  if (value == _value) return;
  _value = std::move(value);
  Show();
  Changed.Raise(_value);
}

void TextInput::SetPlaceholder(std::string text) {
  _placeholder = std::move(text);
  Show();
}

void TextInput::SetSelected(bool selected) {
  if (selected == _selected) return;
  _selected = selected;
  engine::Platform& platform = Scene().Platform();
  if (selected) {
    platform.StartTextInput(HideInput);
    // Restarts the blink, so the caret begins with its visible half.
    _caretSince = Scene().Time().UnscaledNow();
  } else {
    platform.StopTextInput();
  }
  PlaceCaret();
}

void TextInput::Insert(const std::string& text) {
  if (!_selected) return;
  SetValue(_value + text);
}

void TextInput::Erase() {
  if (!_selected || _value.empty()) return;
  std::string value = _value;
  value.resize(CharacterStart(value, value.size() - 1));
  SetValue(std::move(value));
}

void TextInput::Show() {
  if (LabelWidget* label = Label.Get()) {
    const bool empty = _value.empty();
    label->SetText(empty ? _placeholder : _value);
    engine::Color color = label->Color();
    color.a = empty ? kPlaceholderAlpha : 1.0f;
    label->SetColor(color);
  }
  PlaceCaret();
}

void TextInput::OnStart() {
  Show();
  if (_hooked) return;
  _hooked = true;
  const engine::Ref<TextInput> self(this);
  TouchListener::Get(Object()).Click.Add([self](engine::SceneObject&) {
    if (self) self->SetSelected(true);
  });
}

void TextInput::OnUpdate() {
  if (!_selected) return;
  // Checked before the edits, so whatever was typed in the frame of an outside press is dropped.
  if (PressedElsewhere()) {
    SetSelected(false);
    return;
  }
  for (const engine::TextEdit& edit : Scene().Input().TextEdits()) {
    if (edit.kind == engine::TextEdit::Kind::Insert) {
      Insert(edit.text);
    } else {
      Erase();
    }
  }
  PlaceCaret();
}

void TextInput::OnDisable() { SetSelected(false); }

bool TextInput::PressedElsewhere() const {
  Root* root = Root::Find(Scene());
  // Without a root there is no dispatcher to test against, so the field stays selected.
  if (!root) return false;
  const engine::Input& input = Scene().Input();
  TouchDispatcher& touches = root->Touches();
  if (input.MouseButtonDown() && !touches.IsOver(Object(), input.MousePosition())) return true;
  for (const engine::Touch& touch : input.Touches()) {
    if (touch.phase == engine::TouchPhase::Began && !touches.IsOver(Object(), touch.position)) return true;
  }
  return false;
}

void TextInput::PlaceCaret() {
  Widget* caret = Caret.Get();
  if (!caret) return;
  engine::SceneObject& caretObject = caret->Object();
  // Blinking, from the moment the field was selected.
  const double shown = Scene().Time().UnscaledNow() - _caretSince;
  // One period is twice the blink time: 1.3 seconds after selection leaves 0.3 and shows the
  // caret, 1.7 leaves 0.7 and hides it.
  const bool visible = _selected && std::fmod(shown, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  if (caretObject.ActiveSelf() != visible) caretObject.SetActive(visible);
  LabelWidget* label = Label.Get();
  if (!visible || !label) return;

  // At the end of the typed text, or before the placeholder.
  const engine::Vector3 at = label->Object().LocalPosition();
  const float width = static_cast<float>(label->Width()) * label->Object().LocalScale().x;
  const float pivot = label->PivotOffset().x;
  // The pivot offset is the part of the width left of the label's position. At x 100, width 80 and
  // pivot 0.5 the caret goes to 142 after typed text and to 58 before a placeholder.
  const float x = _value.empty() ? at.x - pivot * width - kCaretGap : at.x + (1.0f - pivot) * width + kCaretGap;
  caretObject.SetLocalPosition({x, at.y, at.z});
}

}  // namespace toolkit
