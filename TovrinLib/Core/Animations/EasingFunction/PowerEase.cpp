/*
 * Raises progress to the set power: with 2, 0.5 gives 0.25.
 */
#include "TovrinLib/Core/Animations/EasingFunction/PowerEase.h"

#include <cmath>

namespace tovrin {

float PowerEase::Function(float t) const { return std::pow(t, _power); }

}  // namespace tovrin
