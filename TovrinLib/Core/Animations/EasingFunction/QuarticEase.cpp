/*
 * Multiplies progress by itself to the fourth power: 0.5 gives 0.0625.
 */
#include "TovrinLib/Core/Animations/EasingFunction/QuarticEase.h"

namespace tovrin {

float QuarticEase::Function(float t) const { return t * t * t * t; }

}  // namespace tovrin
