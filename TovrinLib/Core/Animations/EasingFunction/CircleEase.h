#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// A quarter circle.
class CircleEase : public EasingFunctionBase {
 public:
  float Function(float t) const override;
};

}  // namespace tovrin
