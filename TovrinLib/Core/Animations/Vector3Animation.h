#pragma once

#include "TovrinLib/Core/Animations/ValueAnimationBase.h"
#include "engine/Vector3.h"

namespace tovrin {

// Animates a 3-component vector, each component on the same curve.
class Vector3Animation : public ValueAnimationBase<engine::Vector3> {
 public:
  void InitAnimation() override;

 protected:
  engine::Vector3 ValueAt(float progress) const override;

 private:
  engine::Vector3 _deltaValue{};
};

}  // namespace tovrin
