#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Slot.h"
#include "engine/Time.h"

namespace hickory {

class Clock;
class ClockDoor;
class DraggableObject;

// One safe of the safe room: its door carries the clock of one task, and a
// coin lies behind it. When the task is done the handle turns a full circle
// with its looped sound, and the door is ready to swing open.
class Safe : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr engine::Duration kTurnDuration{1000};
  static constexpr float kTurnDegrees = 360.0f;
  // The closed door without its handle, which turns as a picture of its own.
  static constexpr const char* DoorWithoutHandleSprite = "Door";

  // --- Scene configuration -------------------------------------------------
  engine::Ref<ClockDoor> Door;
  engine::Ref<hickory::Clock> Clock;
  engine::Ref<hickory::DraggableObject> DraggableObject;
  // Shown only while it turns.
  engine::Ref<engine::SceneObject> Handle;

  // Turns the handle once round (1 s, looping its sound); at the end the door
  // shows its closed frame again, the door's sound plays and `callback` runs.
  void RotateHandleAnimation(Callback callback);
  // Ends a turn under way without calling back: the sound stops, the handle hides.
  void StopHandle();
  bool IsHandleTurning() const;

  std::string TypeName() const override { return "Safe"; }

 private:
  void OnTurned(const Callback& callback);

  engine::Slot<tovrin::Storyboard> _rotateAnimation;
};

}  // namespace hickory
