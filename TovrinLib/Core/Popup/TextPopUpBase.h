#pragma once

#include <cstdint>
#include <string>

#include "TovrinLib/Core/Popup/PopUpBase.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace tovrin {

// A message with up to three buttons and a corner cross. What slides is
// PopUpLayout; the texts and the button layout are the toolkit kind's.
class TextPopUpBase : public PopUpBase {
 public:
  engine::Ref<engine::SceneObject> CancelButton;
  engine::Ref<engine::SceneObject> LaterButton;
  engine::Ref<engine::SceneObject> OkButton;
  engine::Ref<engine::SceneObject> CrossCancel;
  engine::Ref<engine::SceneObject> PopUpLayout;

  // Drawing order among the panels.
  virtual std::int32_t Depth() const { return _depth; }
  virtual void SetDepth(std::int32_t depth) { _depth = depth; }

  // The open or close progress.
  virtual void OnTick(float value) = 0;
  // 1: OK alone; 2: OK and cancel; 3: OK, cancel and later.
  virtual void SetButtonsCount(std::int32_t count, bool okButtonLeft) {}
  virtual void SetTitle(const std::string& text) {}
  virtual void SetMessage(const std::string& text) {}
  virtual void SetOkButtonLable(const std::string& text) {}
  virtual void SetCancelButtonLable(const std::string& text) {}

  std::string TypeName() const override { return "TextPopUpBase"; }

 protected:
  engine::SceneObject* ObjectForOpenCloseAnimation() const override { return PopUpLayout.Get(); }

 private:
  std::int32_t _depth = 0;
};

}  // namespace tovrin
