#pragma once

#include <string>

#include "TovrinLib/Core/Popup/SimpleImagePopUpBase.h"
#include "engine/Ref.h"
#include "toolkit/Widget.h"

namespace tovrin {

// The free-form picture pop-up of the widget toolkit: whatever its template
// draws (a coloured card, a picture over it, buttons) slides as one widget
// over a veil whose colour fades in.
class SimpleImagePopUp : public SimpleImagePopUpBase {
 public:
  engine::Ref<toolkit::Widget> Background;
  engine::Ref<toolkit::Widget> ColoredBackground;
  engine::Ref<toolkit::Widget> Foreground;
  // What slides.
  engine::Ref<toolkit::Widget> PopUpWidget;

  void OnTick(float value) override;

  std::string TypeName() const override { return "SimpleImagePopUp"; }

 protected:
  engine::SceneObject* ObjectForOpenCloseAnimation() const override;
  void OnCreate() override;
  void DisableTouches() override;
};

}  // namespace tovrin
