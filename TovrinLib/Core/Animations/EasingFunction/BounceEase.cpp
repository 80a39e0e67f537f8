#include "TovrinLib/Core/Animations/EasingFunction/BounceEase.h"

namespace tovrin {

namespace {

// Every arc is 7.5625 x^2 (= 2.75^2 x^2) raised to its peak, so the arcs of
// widths 1, 0.5, 0.25 and 0.125 (in units of 1/2.75) join without gaps.
constexpr float Stretch = 7.5625f;
constexpr float Unit = 2.75f;

}  // namespace

float BounceEase::Function(float t) const {
  const float x = 1.0f - t;
  float y = 0.0f;

  if (x < 1.0f / Unit) {
    y = Stretch * x * x;
  } else if (x < 2.0f / Unit) {
    const float arc = x - 1.5f / Unit;
    y = Stretch * arc * arc + 0.75f;
  } else if (x < 2.5f / Unit) {
    const float arc = x - 2.25f / Unit;
    y = Stretch * arc * arc + 0.9375f;
  } else {
    const float arc = x - 2.625f / Unit;
    y = Stretch * arc * arc + 0.984375f;
  }

  return 1.0f - y;
}

}  // namespace tovrin
