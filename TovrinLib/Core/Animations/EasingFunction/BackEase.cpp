/*
 * Evaluates a cubic that stays below 0 until t passes Amplitude / (Amplitude + 1), about 0.63 by
 * default.
 */
#include "TovrinLib/Core/Animations/EasingFunction/BackEase.h"

namespace tovrin {

float BackEase::Function(float t) const { return t * t * ((Amplitude + 1.0f) * t - Amplitude); }

}  // namespace tovrin
