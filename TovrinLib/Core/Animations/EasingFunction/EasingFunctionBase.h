#pragma once

#include <map>

#include "TovrinLib/Core/Animations/EasingFunction/EasingMode.h"
#include "TovrinLib/Core/Animations/EasingFunction/EasingModes.h"

namespace tovrin {

// A curve from the elapsed fraction of an animation to the fraction of the
// way from its start value to its end value. Curves are stateless apart from
// their mode and own settings, so one instance may drive several animations.
class EasingFunctionBase {
 public:
  using ModeTransform = float (*)(float timeProgress, const EasingModes::BasicCurve& function);

  EasingFunctionBase() = default;
  virtual ~EasingFunctionBase() = default;

  // The basic (ease-in) shape, without the mode.
  virtual float Function(float timeProgress) const = 0;

  // What animations call: the basic shape in this instance's mode.
  float FunctionAndMode(float timeProgress) const;

  tovrin::EasingMode EasingMode() const { return _easingMode; }
  void SetEasingMode(tovrin::EasingMode mode) { _easingMode = mode; }

  static const std::map<tovrin::EasingMode, ModeTransform>& ModesMap();

 private:
  tovrin::EasingMode _easingMode = tovrin::EasingMode::EaseIn;
};

}  // namespace tovrin
