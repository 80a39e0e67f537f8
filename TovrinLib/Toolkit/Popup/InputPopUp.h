#pragma once

#include <string>

#include "TovrinLib/Core/Popup/InputPopUpBase.h"
#include "engine/Ref.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/TextInput.h"
#include "toolkit/Widget.h"

namespace tovrin {

// The input pop-up of the widget toolkit: a message and a text field with
// the text pop-up's buttons, over a veil that fades to its own opacity (the
// template's veil carries it). The field's text takes the message's size.
class InputPopUp : public InputPopUpBase {
 public:
  engine::Ref<toolkit::Widget> Background;
  engine::Ref<toolkit::TextInput> Input;
  engine::Ref<toolkit::LabelWidget> Message;

  std::string InputText() const override;
  void SetPlaceholder(const std::string& text) override;
  void OnTick(float value) override;

  std::string TypeName() const override { return "InputPopUp"; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  // Buttons stop reacting, and typing ends, once the pop-up closes.
  void DisableTouches() override;
};

}  // namespace tovrin
