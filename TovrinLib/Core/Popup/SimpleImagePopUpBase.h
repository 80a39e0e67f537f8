#pragma once

#include <string>

#include "TovrinLib/Core/Pages/Buttons/UIButtonSimpleBase.h"
#include "TovrinLib/Core/Popup/PopUpBase.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace tovrin {

// A free-form picture panel whose template draws it all, with the buttons
// the caller hooks. The pop-up's own transform slides unless the toolkit
// kind names another.
class SimpleImagePopUpBase : public PopUpBase {
 public:
  engine::Ref<UIButtonSimpleBase> YesButton;
  engine::Ref<UIButtonSimpleBase> LaterButton;
  engine::Ref<UIButtonSimpleBase> CancelButton;
  engine::Ref<UIButtonSimpleBase> CancelCrossButton;

  virtual void OnTick(float value) = 0;

  std::string TypeName() const override { return "SimpleImagePopUpBase"; }

 protected:
  engine::SceneObject* ObjectForOpenCloseAnimation() const override { return &Object(); }
};

}  // namespace tovrin
