#pragma once

#include "engine/Vector2.h"

namespace tovrin {

// Scale factors for fitting one size into another.
class Stretch {
 public:
  Stretch() = delete;

  // The screen in pixels, as the layout last saw it. The toolkit-bound
  // layouts keep it current (the desktop window can be resized), so it is
  // read, not kept.
  static engine::Vector2 ScreenSize() { return _screenSize; }
  static void SetScreenSize(engine::Vector2 size) { _screenSize = size; }

  // The child fits inside the parent: the smaller of the two ratios.
  static float FindScaleCoefficientUniform(engine::Vector2 parentSize, engine::Vector2 childSize);
  // The child covers the parent: the larger of the two ratios.
  static float FindScaleCoefficientUniformToFill(engine::Vector2 parentSize, engine::Vector2 childSize);
  // A layout of that size fits inside the screen.
  static float FindLayoutScaleCoefficient(engine::Vector2 layout);

 private:
  static inline engine::Vector2 _screenSize{1280.0f, 720.0f};
};

}  // namespace tovrin
