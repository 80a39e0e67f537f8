#pragma once

#include <utility>

#include "TovrinLib/Core/Animations/SimpleAnimationBase.h"
#include "engine/Event.h"

namespace tovrin {

// What every value animation shares: the end points, the Tick event with the
// animation's own value type, and the end of a run. Subclasses only say how
// a value lies between From and To.
template <typename T>
class ValueAnimationBase : public SimpleAnimationBase {
 public:
  T From{};
  T To{};
  engine::Event<T> Tick{"Tick"};

 protected:
  // The value at eased progress p of the current run (p may leave 0..1 on
  // overshooting curves).
  virtual T ValueAt(float progress) const = 0;

  bool HasTickListeners() const override { return Tick.HasListeners(); }
  void RaiseTick() override { Tick.Raise(InternalTick()); }

  T InternalTick() {
    if (!RunIsOver()) return ValueAt(EasedProgress());

    // The last value of a run is exactly its end, whatever the curve did.
    const T value = To;
    if (AutoReverse) {
      std::swap(From, To);
      InitAnimation();
      if (!RepeatForever) AutoReverse = false;
    } else {
      Finish();
    }
    return value;
  }
};

}  // namespace tovrin
