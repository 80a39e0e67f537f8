#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// Four parabolic arcs. The basic shape is the mirrored bounce, so eased in the
// bounces come first, and eased out it is the bounce that settles at 1.
class BounceEase : public EasingFunctionBase {
 public:
  float Function(float t) const override;
};

}  // namespace tovrin
