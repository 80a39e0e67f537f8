#pragma once

#include <functional>
#include <string>

#include "TovrinLib/Core/HandHint/HandHintBase.h"
#include "engine/Time.h"

namespace tovrin {

class Storyboard;

// Appears at a start point, presses, drags (optionally carrying an object
// along) to a target, releases, and optionally brings the carried object back.
//
// The state machine needs the triggers "Press" and "Unpress" and a state
// "Idle"; the press clip calls Taken once the finger holds the point, the
// release clip VisualUnpressed as the finger lifts and UnpressFinished at its end.
class DragHandHint : public HandHintBase {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* kPressTrigger = "Press";
  static constexpr const char* kUnpressTrigger = "Unpress";
  static constexpr const char* kIdleState = "Idle";

  // --- Scene configuration -------------------------------------------------
  // Carried along with the hand; may be empty.
  engine::Ref<engine::SceneObject> ObjectToMove;
  float MovingTimeSeconds = 0.0f;
  // When set, the end point is this object's world position.
  engine::Ref<engine::SceneObject> TargetObject;
  engine::Vector2 TargetPosition;
  float MovingBackTimeSeconds = 0.0f;
  bool NeedMoveObjectBack = true;
  // Where the hand's root sits from the dragged point (the fingertip holds the object there).
  engine::Vector2 AttachPointOffset;

  // Optional callbacks: the hand pressed, lifted, or was stopped.
  Callback Unpressed;
  Callback Onpressed;
  Callback Stopped;

  using HandHintBase::Init;
  void Init(engine::Vector2 from, engine::Vector2 to, engine::Duration movingTime, engine::SceneObject* objectToMove,
            bool needMoveBack, engine::Duration movingBackTime, engine::Vector2 attachPointOffset,
            bool isLocalPosition);
  void Init(engine::Vector2 from, engine::Vector2 to, engine::Duration movingTime, engine::SceneObject* objectToMove,
            bool needMoveBack, engine::Duration movingBackTime, bool isLocalPosition);
  // Never moves the carried object back.
  void Init(engine::Vector2 from, engine::Vector2 to, engine::Duration movingTime, engine::SceneObject* objectToMove,
            bool isLocalPosition);

  void Play() override;
  // Ends the sequence where it is: no release, no way back, the carried
  // object stays put; then Stopped.
  void Stop() override;

  // Called by the hand's clips.
  void Taken();
  void VisualUnpressed();
  void UnpressFinished();

  std::string TypeName() const override { return "DragHandHint"; }

 protected:
  void OnUpdate() override;
  void RegisterAnimationEvents(engine::Animator& animator) override;

  virtual void OnPressed();
  virtual void OnUnpressed();
  virtual void OnStopped();

 private:
  void StartMove();
  void StartMoveBack();
  // A new storyboard on the hint's object in place of the last one, with one
  // animation from `from` to `to`.
  Storyboard& NewMovingStoryboard(engine::Vector2 from, engine::Vector2 to, float seconds,
                                  std::function<void(engine::Vector2)> tick);
  void DestroyMovingStoryboard();

  engine::Ref<engine::SceneObject> _targetObject;
  engine::Ref<Storyboard> _movingStoryboard;
};

}  // namespace tovrin
