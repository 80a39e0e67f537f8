/*
 * Cubes progress by plain multiplication, so 0.5 gives 0.125.
 */
#include "TovrinLib/Core/Animations/EasingFunction/CubicEase.h"

namespace tovrin {

float CubicEase::Function(float t) const { return t * t * t; }

}  // namespace tovrin
