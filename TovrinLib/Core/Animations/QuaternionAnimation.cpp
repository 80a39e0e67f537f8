/*
 * Interpolates directly between the end rotations, with no delta cached, so changing From or To
 * mid-run takes effect at the next step.
 */
#include "TovrinLib/Core/Animations/QuaternionAnimation.h"

namespace tovrin {

engine::Quaternion QuaternionAnimation::ValueAt(float progress) const {
  return engine::Quaternion::SlerpUnclamped(From, To, progress);
}

}  // namespace tovrin
