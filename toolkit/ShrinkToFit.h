#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace toolkit {

// Scales its object down, never up, so that its widget (a label: its
// printed text) fits within Part of a container's size: a widget, a panel's
// view, or the screen when no container is set. Text keeps its font size
// and reads the same on any screen; only what would not fit is drawn
// smaller. Applied every frame.
class ShrinkToFit : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Container;
  engine::Vector2 Part{1.0f, 1.0f};

  void Apply();

 protected:
  void OnUpdate() override { Apply(); }
};

}  // namespace toolkit
