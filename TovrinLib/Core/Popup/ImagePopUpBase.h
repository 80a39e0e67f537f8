#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TovrinLib/Core/Popup/PopUpBase.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace engine {
class Texture;
}

namespace tovrin {

// A picture with up to three buttons along its bottom edge. The pop-up's
// own transform slides unless the toolkit kind names another.
class ImagePopUpBase : public PopUpBase {
 public:
  static constexpr std::int32_t kDefaultButtonCount = 3;

  // Buttons are this part of the picture's height.
  std::int32_t ButtonsHeightInPercents = 20;
  engine::Ref<engine::SceneObject> CancelButton;
  engine::Ref<engine::SceneObject> LaterButton;
  engine::Ref<engine::SceneObject> YesButton;
  engine::Ref<engine::SceneObject> CloseButton;
  bool ShowCloseButton = false;
  // The picture keeps this part of the screen's width free on every side.
  std::int32_t MarginPercent = 5;

  virtual void OnTick(float value) = 0;
  virtual void Init(std::shared_ptr<engine::Texture> texture) { Init(std::move(texture), kDefaultButtonCount); }
  virtual void Init(std::shared_ptr<engine::Texture> texture, std::int32_t buttonCount) {}

  std::string TypeName() const override { return "ImagePopUpBase"; }

 protected:
  engine::SceneObject* ObjectForOpenCloseAnimation() const override { return &Object(); }
};

}  // namespace tovrin
