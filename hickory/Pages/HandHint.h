#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {
class DispatcherTimer;
class Storyboard;
}

namespace hickory {

class DraggableObject;
class UIImageButtonSimple;

// The game's demonstrating hand, instantiated by a page to show the child
// what to do and destroyed afterwards. It either presses an item and carries
// it to its hint target and back, or clicks a button of the digital clock a
// number of times, each click really working the button.
class HandHint : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* kNormalSprite = "Hand_Normal";
  static constexpr const char* kPressedSprite = "Hand_Pressed";
  static constexpr engine::Duration kStepInterval{400};
  static constexpr engine::Duration kItemTravel{700};

  // --- Scene configuration -------------------------------------------------
  engine::Ref<toolkit::SpriteWidget> Hand;
  engine::Ref<UIImageButtonSimple> TargetButton;

  // Presses the item, carries it to its HintTargetPosition and back, then calls back.
  void StartDragObjectAnimation(DraggableObject& draggableObject, Callback callback);
  // Clicks TargetButton `countClick` times (at least once), running
  // `onPressAction` on each press, then calls back.
  void StartDigitalClockAnimation(std::uint32_t countClick, Callback onPressAction, Callback callback);
  // Stops whatever runs and removes the hand.
  void StopAnimation();

  std::string TypeName() const override { return "HandHint"; }

 private:
  void ItemMoveToHint(DraggableObject& item, Callback callback);
  void PressButton(bool isPressed, const Callback& onPressAction = {});
  void ShowHand(const char* sprite);
  tovrin::DispatcherTimer& NewAnimationTimer();

  engine::Ref<tovrin::DispatcherTimer> _animationTimer;
  engine::Ref<tovrin::Storyboard> _moveToHintAnimation;
};

}  // namespace hickory
