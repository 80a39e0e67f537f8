/*
 * Passes progress to the assigned curve, or returns it unchanged when none is set.
 */
#include "TovrinLib/Core/Animations/EasingFunction/CurveEase.h"

#include "engine/Log.h"

namespace tovrin {

float CurveEase::Function(float t) const {
  if (_curve) return _curve(t);

  // The flag is never reset, so each instance logs at most once.
  if (!_reportedMissingCurve) {
    _reportedMissingCurve = true;
    engine::Log::Error("CurveEase: no Curve is set; easing linearly");
  }
  return t;
}

}  // namespace tovrin
