#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace tovrin {

struct DragEventArgs {
  // The drag's movement.
  engine::Vector3 DeltaPosition;
};

struct PressEventArgs {
  bool IsDown = false;
};

// One item of a strip: it passes the drags and presses it receives on as
// events, which the strip's manager listens to.
class StripItemBase : public engine::Component {
 public:
  engine::Event<StripItemBase&, const DragEventArgs&> DragEvent{"DragEvent"};
  engine::Event<StripItemBase&, const PressEventArgs&> PressEvent{"PressEvent"};

  // The item's width in the strip's units.
  virtual float Width() const = 0;
  virtual void OnDragEvent(engine::Vector3 deltaPosition) {
    if (DragEvent.HasListeners()) DragEvent.Raise(*this, DragEventArgs{deltaPosition});
  }
  virtual void OnPressEvent(bool isDown) {
    if (PressEvent.HasListeners()) PressEvent.Raise(*this, PressEventArgs{isDown});
  }
  virtual void OnDrag(engine::Vector2 delta) { OnDragEvent({delta.x, delta.y, 0.0f}); }
  virtual void OnPress(bool isDown) { OnPressEvent(isDown); }

  std::string TypeName() const override { return "StripItemBase"; }
};

}  // namespace tovrin
