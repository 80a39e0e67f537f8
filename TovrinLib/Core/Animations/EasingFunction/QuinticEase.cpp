/*
 * Multiplies progress by itself to the fifth power: 0.5 gives 0.03125.
 */
#include "TovrinLib/Core/Animations/EasingFunction/QuinticEase.h"

namespace tovrin {

float QuinticEase::Function(float t) const { return t * t * t * t * t; }

}  // namespace tovrin
