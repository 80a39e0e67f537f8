#include "toolkit/TextInput.h"

#include "toolkit/TouchListener.h"

namespace toolkit {

namespace {
constexpr float kPlaceholderAlpha = 0.5f;
}  // namespace

void TextInput::SetValue(std::string value) {
  if (CharacterLimit > 0 && value.size() > CharacterLimit) {
    // Cut at the start of a character, never inside one.
    std::size_t end = CharacterLimit;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    value.resize(end);
  }
  if (value == _value) return;
  _value = std::move(value);
  Show();
  Changed.Raise(_value);
}

void TextInput::SetPlaceholder(std::string text) {
  _placeholder = std::move(text);
  Show();
}

void TextInput::Insert(const std::string& text) {
  if (!_selected) return;
  SetValue(_value + text);
}

void TextInput::Erase() {
  if (!_selected || _value.empty()) return;
  std::string value = _value;
  // Step back over continuation bytes to the start of the last character.
  std::size_t end = value.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
  value.resize(end);
  SetValue(std::move(value));
}

void TextInput::Show() {
  if (!Label) return;
  const bool empty = _value.empty();
  Label->SetText(empty ? _placeholder : _value);
  engine::Color color = Label->Color();
  color.a = empty ? kPlaceholderAlpha : 1.0f;
  Label->SetColor(color);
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

}  // namespace toolkit
