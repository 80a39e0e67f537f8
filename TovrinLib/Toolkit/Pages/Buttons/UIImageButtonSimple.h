#pragma once

#include <memory>
#include <string>

#include "TovrinLib/Core/Pages/Buttons/UIImageButtonSimpleBase.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {

// The image button on the sprite widget of its own object.
class UIImageButtonSimple : public UIImageButtonSimpleBase {
 public:
  std::shared_ptr<const toolkit::Atlas> Atlas;
  engine::Ref<toolkit::SpriteWidget> TargetUiSprite;

  void OnPress(bool pressed) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowSprite(const std::string& name);

  engine::Connection _press;
  // The scene's own sprite, shown on release when no normal sprite is named.
  std::string _sceneSpriteName;
  bool _pressed = false;
};

}  // namespace tovrin
