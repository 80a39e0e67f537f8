#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// The progress cubed.
class CubicEase : public EasingFunctionBase {
 public:
  float Function(float t) const override;
};

}  // namespace tovrin
