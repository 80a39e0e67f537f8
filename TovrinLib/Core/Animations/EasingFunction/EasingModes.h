#pragma once

#include <functional>

namespace tovrin {

// The four ways of applying a basic curve f to a progress p. Each curve class
// only supplies its ease-in shape; these turn it into the other three forms.
class EasingModes {
 public:
  using BasicCurve = std::function<float(float)>;

  EasingModes() = delete;

  static float EaseIn(float timeProgress, const BasicCurve& function);
  static float EaseOut(float timeProgress, const BasicCurve& function);
  static float EaseInOut(float timeProgress, const BasicCurve& function);
  static float EaseOutIn(float timeProgress, const BasicCurve& function);
};

}  // namespace tovrin
