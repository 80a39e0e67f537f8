#pragma once

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

namespace tovrin {

// The progress raised to Power. The default Power of 0 gives 1 everywhere, so
// every user sets it.
class PowerEase : public EasingFunctionBase {
 public:
  float Function(float t) const override;

  float Power() const { return _power; }
  void SetPower(float power) { _power = power; }

 private:
  float _power = 0.0f;
};

}  // namespace tovrin
