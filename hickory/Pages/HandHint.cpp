/*
 * Steps a demonstration forward on a looping timer, with the progress counters living inside the
 * tick handler itself. The drag uses the timer only for the press, then hands its callback to a
 * storyboard that moves the item; the button clicks stay on the timer to the end. One timer and
 * one storyboard are remembered, so a new start can remove the one before it. Handlers hold Refs
 * to the hand and the item and check them before use, because either may be gone by the next tick.
 */
#include "hickory/Pages/HandHint.h"

#include <memory>
#include <utility>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Animations/Vector2Animation.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/UIImageButtonSimple.h"

namespace hickory {

void HandHint::ShowHand(const char* sprite) {
  if (Hand) Hand->SetSpriteName(sprite);
}

// Removes the earlier timer before adding its successor, so two demonstrations don't share the
// hand. The timer comes back not yet begun: the caller adds its Tick handler first and then calls
// Begin.
tovrin::DispatcherTimer& HandHint::NewAnimationTimer() {
  if (tovrin::DispatcherTimer* previous = _animationTimer.Get()) previous->Scene().Destroy(*previous);
  auto& timer = Object().AddComponent<tovrin::DispatcherTimer>();
  timer.Interval = kStepInterval;
  timer.IsLooped = true;
  timer.DestroyOnDisable = true;
  _animationTimer = timer;
  return timer;
}

// --- Drag demonstration ----------------------------------------------------------

void HandHint::StartDragObjectAnimation(DraggableObject& draggableObject, Callback callback) {
  ShowHand(kNormalSprite);
  tovrin::DispatcherTimer& timer = NewAnimationTimer();
  // Tick 1 (400 ms) shows the press, tick 2 (800 ms) starts the travel. If the item has gone by
  // then, the callback is not run.
  timer.Tick.Add([self = engine::Ref<HandHint>(this), item = engine::Ref<DraggableObject>(draggableObject),
                  callback = std::move(callback), tick = 0](tovrin::DispatcherTimer& t) mutable {
    if (!self) return;
    ++tick;
    if (tick == 1) {
      self->ShowHand(kPressedSprite);
      return;
    }
    // The timer is looped and the callback is moved out below, so a third tick would start the
    // travel again with an empty callback.
    t.Stop();
    if (item) self->ItemMoveToHint(*item, std::move(callback));
  });
  timer.Begin();
}

void HandHint::ItemMoveToHint(DraggableObject& item, Callback callback) {
  if (tovrin::Storyboard* previous = _moveToHintAnimation.Get()) previous->Scene().Destroy(*previous);
  auto& storyboard = Object().AddComponent<tovrin::Storyboard>();

  auto travel = std::make_shared<tovrin::Vector2Animation>();
  travel->Duration = kItemTravel;
  // Both ends are read once here; changing the item's positions later does not bend a travel
  // already made.
  travel->From = item.StartPosition;
  travel->To = item.HintTargetPosition;
  // There and back once.
  travel->AutoReverse = true;
  travel->Tick.Add([moved = engine::Ref<engine::SceneObject>(item.Object())](engine::Vector2 value) {
    if (moved) moved->SetLocalPosition({value.x, value.y, 0.0f});
  });
  storyboard.Children.push_back(travel);
  storyboard.Completed.Add([callback = std::move(callback)](tovrin::Storyboard&) {
    if (callback) callback();
  });
  _moveToHintAnimation = storyboard;
  storyboard.Begin();
}

// --- Button demonstration --------------------------------------------------------

void HandHint::StartDigitalClockAnimation(std::uint32_t countClick, Callback onPressAction, Callback callback) {
  tovrin::DispatcherTimer& timer = NewAnimationTimer();
  PressButton(false);
  // Each click is three ticks: a rest, the press, the release.
  timer.Tick.Add([self = engine::Ref<HandHint>(this), countClick, onPressAction = std::move(onPressAction),
                  callback = std::move(callback), c = std::uint32_t{1}, t = 1](tovrin::DispatcherTimer& running) mutable {
    // For countClick = 2, t runs 1, 2, 3 twice while c goes from 1 to 3, and 3 > 2 ends it after
    // six ticks. The count is tested after a click, so 0 still gives one.
    if (!self) return;
    if (t % 2 == 0) {
      self->PressButton(true, onPressAction);
    } else if (t % 3 == 0) {
      self->PressButton(false);
    }
    ++t;
    if (t < 4) return;
    ++c;
    t = 1;
    if (c <= countClick) return;
    running.Stop();
    if (callback) callback();
  });
  timer.Begin();
}

void HandHint::PressButton(bool isPressed, const Callback& onPressAction) {
  ShowHand(isPressed ? kPressedSprite : kNormalSprite);
  if (UIImageButtonSimple* button = TargetButton.Get()) {
    // The button's configured sprite comes first; without one, the widget on its own object is
    // used.
    toolkit::SpriteWidget* look = button->TargetUiSprite.Get();
    if (!look) look = button->Object().GetComponent<toolkit::SpriteWidget>();
    if (look) look->SetSpriteName(isPressed ? button->PressedSpriteName : button->NormalSpriteName);
  }
  // Runs on the press only, and even when no TargetButton is set.
  if (isPressed && onPressAction) onPressAction();
}

void HandHint::StopAnimation() {
  if (tovrin::DispatcherTimer* timer = _animationTimer.Get()) {
    timer->Stop();
    timer->Scene().Destroy(*timer);
  }
  if (tovrin::Storyboard* storyboard = _moveToHintAnimation.Get()) {
    storyboard->Stop();
    storyboard->Scene().Destroy(*storyboard);
  }
  // Takes this component along with its object, so it has to come last, and the hand cannot be
  // started again afterwards.
  Scene().Destroy(Object());
}

}  // namespace hickory
