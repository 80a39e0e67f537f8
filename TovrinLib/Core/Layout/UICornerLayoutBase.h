#pragma once

#include "TovrinLib/Core/Layout/BoxColliderExtension.h"
#include "TovrinLib/Core/Layout/Position.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace tovrin {

// Pins a widget into a corner of its container with a margin, scaled with
// the screen, and enlarges its touch area. It lays out on its first frame
// and then each frame, or only once; a layout done once is done again when
// the screen changes size.
class UICornerLayoutBase : public engine::Component {
 public:
  Position PositionLayout = Position::LeftBottom;
  // Design pixels.
  engine::Vector2 DefaultMarginSize{10.0f, 10.0f};
  BoxColliderExtension ColliderExtensionMode = BoxColliderExtension::None;
  // Per side, as a part of the size, for Equally.
  float BoxColliderExtensionPart = 0.1f;
  bool RunOnlyOnce = true;

  virtual void Redraw() = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void RedrawForScreen();

  engine::Vector2 _laidOutScreen;
};

}  // namespace tovrin
