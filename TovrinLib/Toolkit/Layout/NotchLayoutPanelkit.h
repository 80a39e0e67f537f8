#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/Widget.h"

namespace tovrin {

// Moves a widget sideways out of the display's notch (off the safe area),
// plus Offset screen pixels, on its first frame.
class NotchLayoutPanelkit : public engine::Component {
 public:
  // The camera that shows the widget; the toolkit's UI camera when not set.
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<toolkit::Widget> Widget;
  float Offset = 0.0f;

  void UpdatePosition();

 protected:
  void OnStart() override;
};

}  // namespace tovrin
