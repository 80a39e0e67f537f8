/*
 * Turns an ease-in curve f into the other modes by mirroring it, 1 - f(1 - p), or by squeezing a
 * plain and a mirrored copy into the two halves of the run.
 */
#include "TovrinLib/Core/Animations/EasingFunction/EasingModes.h"

namespace tovrin {

namespace {

// The halfway point belongs to the second half of the split modes.
constexpr float Half = 0.5f;

}  // namespace

float EasingModes::EaseIn(float timeProgress, const BasicCurve& function) {
  return function(timeProgress);
}

float EasingModes::EaseOut(float timeProgress, const BasicCurve& function) {
  return 1.0f - function(1.0f - timeProgress);
}

float EasingModes::EaseInOut(float timeProgress, const BasicCurve& function) {
  // With f(t) = t * t, progress 0.25 gives 0.25 * 0.5 = 0.125 and progress 0.75 gives 0.75 * 0.5 +
  // 0.5 = 0.875.
  if (timeProgress < Half) return function(timeProgress * 2.0f) * Half;
  return (1.0f - function(1.0f - (timeProgress - Half) * 2.0f)) * Half + Half;
}

float EasingModes::EaseOutIn(float timeProgress, const BasicCurve& function) {
  if (timeProgress < Half) return (1.0f - function(1.0f - timeProgress * 2.0f)) * Half;
  return function((timeProgress - Half) * 2.0f) * Half + Half;
}

}  // namespace tovrin
