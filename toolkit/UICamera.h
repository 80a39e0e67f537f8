#pragma once

#include "engine/Camera.h"

namespace toolkit {

// The camera that shows the toolkit's root: orthographic with half-height 1,
// so one world unit is half the screen height in pixels. Pages use it to turn
// touch positions into world points.
class UICamera : public engine::Camera {
 public:
  static constexpr float kOrthographicSize = 1.0f;

  UICamera() { SetOrthographicSize(kOrthographicSize); }
};

}  // namespace toolkit
