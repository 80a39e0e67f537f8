/*
 * Returns progress unchanged, which all four easing modes also leave linear.
 */
#include "TovrinLib/Core/Animations/EasingFunction/Linear.h"

namespace tovrin {

float Linear::Function(float t) const { return t; }

}  // namespace tovrin
