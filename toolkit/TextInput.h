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
// typing; typed text arrives through Insert and Erase, which a backend with a
// keyboard calls while the field is selected.
class TextInput : public engine::Component {
 public:
  engine::Ref<LabelWidget> Label;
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
  void SetSelected(bool selected) { _selected = selected; }

  void Insert(const std::string& text);
  // Removes the last character (a whole UTF-8 sequence).
  void Erase();

 protected:
  void OnStart() override;

 private:
  void Show();

  std::string _value;
  std::string _placeholder;
  bool _selected = false;
  bool _hooked = false;
};

}  // namespace toolkit
