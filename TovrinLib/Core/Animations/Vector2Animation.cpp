#include "TovrinLib/Core/Animations/Vector2Animation.h"

namespace tovrin {

void Vector2Animation::InitAnimation() {
  SimpleAnimationBase::InitAnimation();
  // Taken once per run: moving From or To mid-run does not bend the current run.
  _deltaValue = To - From;
}

engine::Vector2 Vector2Animation::ValueAt(float progress) const { return From + _deltaValue * progress; }

}  // namespace tovrin
