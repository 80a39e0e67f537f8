/*
 * Doubles with every tenth of progress: 0.9 gives 0.5 and 0.5 gives 0.03125.
 */
#include "TovrinLib/Core/Animations/EasingFunction/ExponentialEase.h"

#include <cmath>

namespace tovrin {

float ExponentialEase::Function(float t) const {
  if (t == 0.0f) return 0.0f;
  return std::pow(2.0f, 10.0f * (t - 1.0f));
}

}  // namespace tovrin
