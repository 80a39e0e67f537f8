#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// Pulls back below 0 before moving on (or, eased out, overshoots past 1);
// Amplitude sets how far.
class BackEase : public EasingFunctionBase {
 public:
  static constexpr float DefaultAmplitude = 1.70158f;

  float Function(float t) const override;

  float Amplitude = DefaultAmplitude;
};

}  // namespace tovrin
