#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace tovrin {

// The touch areas of a pop-up's buttons. A button without an object, a
// widget or a collider is left alone.
class PopUpTouches {
 public:
  PopUpTouches() = delete;

  // Lets the button's collider take touches, or stops it.
  static void SetTouchable(const engine::Ref<engine::SceneObject>& button, bool touchable);
  // The collider covers the button's widget, `scale` times its size.
  static void FitToWidget(const engine::Ref<engine::SceneObject>& button, engine::Vector2 scale = {1.0f, 1.0f});
};

}  // namespace tovrin
