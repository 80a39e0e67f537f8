#pragma once

#include <memory>

#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"
#include "engine/Time.h"

namespace tovrin {

// One value moving from a start to an end over a run, stepped by a
// Storyboard. The animation only computes values; its Tick listeners apply
// them, and without listeners it computes nothing (and so never ends).
class SimpleAnimationBase {
 public:
  SimpleAnimationBase();
  virtual ~SimpleAnimationBase() = default;
  SimpleAnimationBase(const SimpleAnimationBase&) = delete;
  SimpleAnimationBase& operator=(const SimpleAnimationBase&) = delete;

  // At the end of a run, run once more backwards.
  bool AutoReverse = false;
  // The clock's value at the start of a run: negative delays the first value,
  // positive starts partway in.
  engine::Duration BeginTime{0};
  engine::Duration Duration{0};
  bool IsEnabled = false;
  // With AutoReverse, keep going back and forth until the storyboard stops.
  bool RepeatForever = false;

  EasingFunctionBase& EasingFunction() const { return *_easingFunction; }
  // Curves hold no run state, so one curve may be shared by several animations.
  void SetEasingFunction(std::shared_ptr<EasingFunctionBase> easingFunction);

  // Prepares a run; the storyboard calls it at Begin, and a reversal calls it again.
  virtual void InitAnimation();

  // One step of `timeDelta` seconds.
  void OnTick(float timeDelta);

 protected:
  virtual bool HasTickListeners() const = 0;
  // Computes the current value (handling the end of a run) and hands it to the listeners.
  virtual void RaiseTick() = 0;

  bool RunIsOver() const { return _timeStateSec >= _durationSec; }
  float EasedProgress() const;
  // The run is over and nothing follows it.
  void Finish();

  float _durationSec = 0.0f;
  float _timeStateSec = 0.0f;

 private:
  std::shared_ptr<EasingFunctionBase> _easingFunction;
};

}  // namespace tovrin
