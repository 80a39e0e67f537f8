#pragma once

#include <string>

#include "engine/Component.h"

namespace tovrin {

// A button drawn with one sprite while pressed and another while not. It
// shows itself released whenever it is disabled or the game resumes, so it
// never stays drawn pressed.
class UIImageButtonSimpleBase : public engine::Component {
 public:
  // After each swap, size the widget to the sprite's own pixels.
  bool SetSourceSize = false;
  std::string PressedSpriteName;
  std::string NormalSpriteName;

  virtual void OnPress(bool pressed) {}

 protected:
  void OnDisable() override { OnPress(false); }
  void OnPause(bool paused) override {
    if (!paused) OnPress(false);
  }
};

}  // namespace tovrin
