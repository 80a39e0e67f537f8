#pragma once

#include "TovrinLib/Core/Animations/ValueAnimationBase.h"
#include "engine/Vector4.h"

namespace tovrin {

// Animates a 4-component vector (often a colour), each component on the same curve.
class Vector4Animation : public ValueAnimationBase<engine::Vector4> {
 public:
  void InitAnimation() override;

 protected:
  engine::Vector4 ValueAt(float progress) const override;

 private:
  engine::Vector4 _deltaValue{};
};

}  // namespace tovrin
