/*
 * Follows the unit circle: 0.6 gives 1 - 0.8 = 0.2, and t must not exceed 1.
 */
#include "TovrinLib/Core/Animations/EasingFunction/CircleEase.h"

#include <cmath>

namespace tovrin {

float CircleEase::Function(float t) const { return 1.0f - std::sqrt(1.0f - t * t); }

}  // namespace tovrin
