/*
 * Keeps the clock of one run: InitAnimation loads it in seconds, OnTick advances it and lets the
 * subclass report a value, and Finish stops the run.
 */
#include "TovrinLib/Core/Animations/SimpleAnimationBase.h"

#include <cassert>
#include <utility>

#include "TovrinLib/Core/Animations/EasingFunction/Linear.h"

namespace tovrin {

SimpleAnimationBase::SimpleAnimationBase() : _easingFunction(std::make_shared<Linear>()) {}

void SimpleAnimationBase::SetEasingFunction(std::shared_ptr<EasingFunctionBase> easingFunction) {
  assert(easingFunction && "an animation cannot run without an easing function");
  if (easingFunction) _easingFunction = std::move(easingFunction);
}

void SimpleAnimationBase::InitAnimation() {
  _durationSec = static_cast<float>(engine::DurationToSeconds(Duration));
  _timeStateSec = static_cast<float>(engine::DurationToSeconds(BeginTime));
  // A run that would start past its own end never reports anything.
  IsEnabled = !(_timeStateSec > _durationSec);
}

void SimpleAnimationBase::OnTick(float timeDelta) {
  _timeStateSec += timeDelta;
  // A negative clock is the start delay: from -0.5 nothing is reported until half a second of
  // steps has added up.
  if (_timeStateSec < 0.0f) return;
  if (!HasTickListeners()) return;
  RaiseTick();
}

// InternalTick asks RunIsOver first, and OnTick lets no negative clock through, so a zero duration
// never reaches this division.
float SimpleAnimationBase::EasedProgress() const {
  return _easingFunction->FunctionAndMode(_timeStateSec / _durationSec);
}

void SimpleAnimationBase::Finish() {
  IsEnabled = false;
  _timeStateSec = 0.0f;
}

}  // namespace tovrin
