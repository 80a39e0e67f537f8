/*
 * Compares the height and width ratios of parent to child, so a child size must not be zero.
 */
#include "TovrinLib/Core/Layout/Stretch.h"

#include <algorithm>

namespace tovrin {

float Stretch::FindScaleCoefficientUniform(engine::Vector2 parentSize, engine::Vector2 childSize) {
  return std::min(parentSize.y / childSize.y, parentSize.x / childSize.x);
}

float Stretch::FindScaleCoefficientUniformToFill(engine::Vector2 parentSize, engine::Vector2 childSize) {
  return std::max(parentSize.y / childSize.y, parentSize.x / childSize.x);
}

// On a 1280 by 720 screen a 640 by 480 layout gets min(1.5, 2) = 1.5.
float Stretch::FindLayoutScaleCoefficient(engine::Vector2 layout) {
  return FindScaleCoefficientUniform(_screenSize, layout);
}

}  // namespace tovrin
