#pragma once

#include "TovrinLib/Core/Animations/ValueAnimationBase.h"
#include "engine/Quaternion.h"

namespace tovrin {

// Animates a rotation along the arc from From to To; overshooting curves
// carry it on past To instead of stopping there.
class QuaternionAnimation : public ValueAnimationBase<engine::Quaternion> {
 protected:
  engine::Quaternion ValueAt(float progress) const override;
};

}  // namespace tovrin
