#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// Constant speed; also the curve of an animation that is given none.
class Linear : public EasingFunctionBase {
 public:
  float Function(float t) const override;
};

}  // namespace tovrin
