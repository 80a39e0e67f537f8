#pragma once

#include <string>

#include "TovrinLib/Core/HandHint/HandHintBase.h"
#include "TovrinLib/Core/HandHint/Swipe/SwipeDirection.h"

namespace tovrin {

// Appears at a point and swipes in one of four directions. The swipe clip is
// drawn left to right; the other directions mirror or turn the hint's object.
//
// The state machine needs the states "hand_swipe" (calling Finished at its
// end) and "Idle".
class SwipeHandHint : public HandHintBase {
 public:
  static constexpr const char* kSwipeState = "hand_swipe";
  static constexpr const char* kIdleState = "Idle";
  static constexpr float kQuarterTurn = 90.0f;

  // --- Scene configuration -------------------------------------------------
  SwipeDirection Direction = SwipeDirection::LeftToRight;

  using HandHintBase::Init;
  void Init(engine::Vector2 from, SwipeDirection direction, bool isLocalPosition);

  void Play() override;
  void Stop() override;

  // Called by the swipe clip at its end.
  void Finished();

  std::string TypeName() const override { return "SwipeHandHint"; }

 protected:
  void RegisterAnimationEvents(engine::Animator& animator) override;
};

}  // namespace tovrin
