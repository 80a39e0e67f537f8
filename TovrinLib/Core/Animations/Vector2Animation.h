#pragma once

#include "TovrinLib/Core/Animations/ValueAnimationBase.h"
#include "engine/Vector2.h"

namespace tovrin {

// Animates a 2-component vector, each component on the same curve.
class Vector2Animation : public ValueAnimationBase<engine::Vector2> {
 public:
  void InitAnimation() override;

 protected:
  engine::Vector2 ValueAt(float progress) const override;

 private:
  engine::Vector2 _deltaValue{};
};

}  // namespace tovrin
