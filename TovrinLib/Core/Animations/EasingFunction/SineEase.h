#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// A quarter sine wave.
class SineEase : public EasingFunctionBase {
 public:
  float Function(float t) const override;
};

}  // namespace tovrin
