#include "TovrinLib/Core/Animations/Vector3Animation.h"

namespace tovrin {

void Vector3Animation::InitAnimation() {
  SimpleAnimationBase::InitAnimation();
  // Taken once per run: moving From or To mid-run does not bend the current run.
  _deltaValue = To - From;
}

engine::Vector3 Vector3Animation::ValueAt(float progress) const { return From + _deltaValue * progress; }

}  // namespace tovrin
