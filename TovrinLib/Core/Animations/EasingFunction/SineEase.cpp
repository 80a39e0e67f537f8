/*
 * Takes 1 - cos over a quarter turn, so 0.5 gives about 0.293.
 */
#include "TovrinLib/Core/Animations/EasingFunction/SineEase.h"

#include <cmath>

namespace tovrin {

namespace {

constexpr float HalfPi = 1.5707964f;

}  // namespace

float SineEase::Function(float t) const { return 1.0f - std::cos(t * HalfPi); }

}  // namespace tovrin
