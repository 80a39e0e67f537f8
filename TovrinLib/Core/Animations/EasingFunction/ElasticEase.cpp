/*
 * Multiplies a decaying envelope by a sine, both measured backwards from the end of the run.
 */
#include "TovrinLib/Core/Animations/EasingFunction/ElasticEase.h"

#include <cmath>

namespace tovrin {

namespace {

constexpr float TwoPi = 6.2831855f;
constexpr float Period = 0.3f;
// A quarter of Period: this shift puts a sine peak at t = 1, where the envelope is also 1.
constexpr float QuarterPeriod = 0.075f;

}  // namespace

float ElasticEase::Function(float t) const {
  if (t == 1.0f) return 1.0f;
  const float shifted = t - 1.0f;
  return std::pow(2.0f, 10.0f * shifted) * std::sin((shifted - QuarterPeriod) * -TwoPi / Period);
}

}  // namespace tovrin
