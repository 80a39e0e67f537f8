#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace toolkit {

// Keeps the box collider on its object over the object's widget, Scale
// times its size, every frame: for widgets whose size a stretch or a layout
// changes.
class WidgetTouchArea : public engine::Component {
 public:
  engine::Vector2 Scale{1.0f, 1.0f};

  // Fits the collider on `object` to its widget once; an object without
  // either is left alone.
  static void Fit(engine::SceneObject& object, engine::Vector2 scale);

 protected:
  void OnUpdate() override { Fit(Object(), Scale); }
};

}  // namespace toolkit
