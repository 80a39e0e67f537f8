#include "TovrinLib/Core/Animations/DoubleAnimation.h"

namespace tovrin {

void DoubleAnimation::InitAnimation() {
  SimpleAnimationBase::InitAnimation();
  // Taken once per run: moving From or To mid-run does not bend the current run.
  _deltaValue = To - From;
}

float DoubleAnimation::ValueAt(float progress) const { return From + _deltaValue * progress; }

}  // namespace tovrin
