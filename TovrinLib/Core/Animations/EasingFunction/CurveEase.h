#pragma once

#include <functional>
#include <utility>

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// A hand-drawn curve: any keyframe curve that can be evaluated at a time.
// It is set up with the scene; without one the curve stays linear and says
// so once in the log, instead of failing every animation that uses it.
class CurveEase : public EasingFunctionBase {
 public:
  using KeyframeCurve = std::function<float(float time)>;

  float Function(float t) const override;

  const KeyframeCurve& Curve() const { return _curve; }
  void SetCurve(KeyframeCurve curve) { _curve = std::move(curve); }

 private:
  KeyframeCurve _curve;
  mutable bool _reportedMissingCurve = false;
};

}  // namespace tovrin
