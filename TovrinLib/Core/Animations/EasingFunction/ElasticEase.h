#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// A sine wave of period 0.3 under an exponential envelope; it swings below 0
// before it rises, and is pinned to exactly 1 at the end.
class ElasticEase : public EasingFunctionBase {
 public:
  float Function(float t) const override;
};

}  // namespace tovrin
