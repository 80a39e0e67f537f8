/*
 * Slides one widget as the whole pop-up while the animation tick fades the veil behind it, and
 * turns off the buttons' colliders on request.
 */
#include "TovrinLib/Toolkit/Popup/SimpleImagePopUp.h"

#include "TovrinLib/Toolkit/Popup/PopUpTouches.h"
#include "engine/Bind.h"
#include "engine/SceneObject.h"

namespace tovrin {

engine::SceneObject* SimpleImagePopUp::ObjectForOpenCloseAnimation() const {
  toolkit::Widget* widget = PopUpWidget.Get();
  return widget ? &widget->Object() : nullptr;
}

void SimpleImagePopUp::OnCreate() {
  EnableDisableAnimationTick.Add(engine::Bind(*this, &SimpleImagePopUp::OnTick));
  SimpleImagePopUpBase::OnCreate();
}

void SimpleImagePopUp::OnTick(float value) {
  toolkit::Widget* veil = Background.Get();
  if (!veil) return;
  engine::Color color = veil->Color();
  // Only alpha changes, so the veil keeps its tint: a maximum of 0.6 at value 0.5 gives 0.3.
  color.a = MaxAlphaForGrayBackground * value;
  veil->SetColor(color);
}

void SimpleImagePopUp::DisableTouches() {
  for (const auto* button : {&YesButton, &LaterButton, &CancelButton, &CancelCrossButton}) {
    const UIButtonSimpleBase* component = button->Get();
    // These references hold button components, while PopUpTouches takes the object that carries
    // the collider.
    PopUpTouches::SetTouchable(component ? engine::Ref<engine::SceneObject>(component->Object()) : nullptr, false);
  }
}

}  // namespace tovrin
