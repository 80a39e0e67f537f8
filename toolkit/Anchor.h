#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "toolkit/Pivot.h"

namespace toolkit {

// Keeps its object's position on a point of a container: a side or corner
// of a widget, of a panel's view, or of the screen when no container is set,
// moved by a part of the container's size and by whole pixels. It applies
// itself every frame (the screen may change), or once.
class Anchor : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Container;
  toolkit::Pivot Side = toolkit::Pivot::Center;
  // Parts of the container's width and height.
  engine::Vector2 RelativeOffset;
  // In the units of the object's parent (pixels below the root).
  engine::Vector2 PixelOffset;
  bool RunOnlyOnce = false;

  // Places the object now.
  void Apply();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool _applied = false;
};

}  // namespace toolkit
