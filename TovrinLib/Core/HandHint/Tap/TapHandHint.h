#pragma once

#include <string>

#include "TovrinLib/Core/HandHint/HandHintBase.h"
#include "engine/Time.h"

namespace tovrin {

class Storyboard;

// Appears at a start point, glides to a target and taps there.
//
// The state machine needs the states "hand_Appears" (calling Appeared at its
// end), "hand_Taps" (calling Finished at its end) and "hand_Idle".
class TapHandHint : public HandHintBase {
 public:
  static constexpr const char* kAppearsState = "hand_Appears";
  static constexpr const char* kTapsState = "hand_Taps";
  static constexpr const char* kIdleState = "hand_Idle";

  // --- Scene configuration -------------------------------------------------
  float MovingTimeSeconds = 0.0f;
  // When set, the end point is this object's world position.
  engine::Ref<engine::SceneObject> TargetObject;
  engine::Vector2 TargetPosition;

  using HandHintBase::Init;
  void Init(engine::Vector2 from, engine::Vector2 to, engine::Duration movingTime, bool isLocalPosition);

  void Play() override;
  void Stop() override;

  // Called by the hand's clips.
  void Appeared();
  void Finished();

  std::string TypeName() const override { return "TapHandHint"; }

 protected:
  void OnUpdate() override;
  void RegisterAnimationEvents(engine::Animator& animator) override;

 private:
  void Move();
  void Moved();

  engine::Ref<engine::SceneObject> _targetObject;
  engine::Ref<Storyboard> _moveStoryboard;
};

}  // namespace tovrin
