/*
 * Keeps a pop-up's text field in step with its message label and its OK button. Each update copies
 * the message's font size to the field and, if empty input blocks OK, makes that button touchable
 * only while there is text. The animation tick drives the veil's opacity.
 */
#include "TovrinLib/Toolkit/Popup/InputPopUp.h"

#include "TovrinLib/Toolkit/Popup/PopUpTouches.h"
#include "engine/Bind.h"

namespace tovrin {

void InputPopUp::OnCreate() {
  // The field shows what is typed; the keyboard need not show it again.
  if (toolkit::TextInput* input = Input.Get()) input->HideInput = true;
  EnableDisableAnimationTick.Add(engine::Bind(*this, &InputPopUp::OnTick));
  InputPopUpBase::OnCreate();
}

void InputPopUp::OnUpdate() {
  toolkit::TextInput* input = Input.Get();
  const toolkit::LabelWidget* message = Message.Get();
  if (input && message) {
    if (toolkit::LabelWidget* label = input->Label.Get(); label && label->FontSize() != message->FontSize()) {
      label->SetFontSize(message->FontSize());
    }
  }
  // The closing check matters: DisableTouches has switched OK off by then, and an update with text
  // in the field would switch it on again.
  if (BlockOkButtonIfEmpty && !IsClosing()) PopUpTouches::SetTouchable(OkButton, !InputText().empty());
}

void InputPopUp::DisableTouches() {
  for (const auto* button : {&OkButton, &LaterButton, &CancelButton, &CrossCancel}) {
    PopUpTouches::SetTouchable(*button, false);
  }
  if (toolkit::TextInput* input = Input.Get()) input->SetSelected(false);
}

std::string InputPopUp::InputText() const {
  const toolkit::TextInput* input = Input.Get();
  return input ? input->Value() : std::string();
}

void InputPopUp::SetPlaceholder(const std::string& text) {
  if (toolkit::TextInput* input = Input.Get()) input->SetPlaceholder(text);
}

void InputPopUp::OnTick(float value) {
  if (toolkit::Widget* veil = Background.Get()) veil->SetAlpha(value);
}

}  // namespace tovrin
