/*
 * Squares progress, so halfway through the run 0.5 gives 0.25.
 */
#include "TovrinLib/Core/Animations/EasingFunction/QuadraticEase.h"

namespace tovrin {

float QuadraticEase::Function(float t) const { return t * t; }

}  // namespace tovrin
