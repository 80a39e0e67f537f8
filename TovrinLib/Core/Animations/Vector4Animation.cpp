#include "TovrinLib/Core/Animations/Vector4Animation.h"

namespace tovrin {

void Vector4Animation::InitAnimation() {
  SimpleAnimationBase::InitAnimation();
  // Taken once per run: moving From or To mid-run does not bend the current run.
  _deltaValue = To - From;
}

engine::Vector4 Vector4Animation::ValueAt(float progress) const { return From + _deltaValue * progress; }

}  // namespace tovrin
