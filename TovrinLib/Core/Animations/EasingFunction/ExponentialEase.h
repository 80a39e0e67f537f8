#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// 2^(10(t-1)), pinned to exactly 0 at the start so that an animation begins
// on its start value rather than 2^-10 away from it.
class ExponentialEase : public EasingFunctionBase {
 public:
  float Function(float t) const override;
};

}  // namespace tovrin
