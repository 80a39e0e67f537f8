#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/Popup/ImagePopUpBase.h"
#include "engine/Ref.h"
#include "toolkit/Panel.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/Widget.h"

namespace tovrin {

// The picture pop-up of the widget toolkit: a picture fitted into the screen
// less a margin, with its buttons in a row over its bottom edge, over a grey
// veil. The picture is what slides.
class ImagePopUp : public ImagePopUpBase {
 public:
  engine::Ref<toolkit::Widget> Background;
  engine::Ref<toolkit::TextureWidget> Message;

  using ImagePopUpBase::Init;
  void Init(std::shared_ptr<engine::Texture> texture, std::int32_t buttonCount) override;
  void OnTick(float value) override;

  // Yes, cancel, later, in that order, share the picture's width; a single
  // button takes half of it, in the middle.
  virtual void SetButtonsCount(std::int32_t count);
  // Shows the picture at the largest size that fits the free area.
  virtual void SetTexture(std::shared_ptr<engine::Texture> texture);

  std::string TypeName() const override { return "ImagePopUp"; }

 protected:
  engine::SceneObject* ObjectForOpenCloseAnimation() const override;
  void OnCreate() override;
  void OnStart() override;
  void DisableTouches() override;

 private:
  engine::Ref<toolkit::Panel> _panel;
  std::vector<engine::Ref<engine::SceneObject>> _buttonsOrderedByPriority;
};

}  // namespace tovrin
