#pragma once

#include "TovrinLib/Core/Animations/ValueAnimationBase.h"

namespace tovrin {

// Animates a float (the name is the library's, the value is 32-bit).
class DoubleAnimation : public ValueAnimationBase<float> {
 public:
  void InitAnimation() override;

 protected:
  float ValueAt(float progress) const override;

 private:
  float _deltaValue{};
};

}  // namespace tovrin
