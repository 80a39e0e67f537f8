#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// The progress to the fourth power.
class QuarticEase : public EasingFunctionBase {
 public:
  float Function(float t) const override;
};

}  // namespace tovrin
