#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TovrinLib/Core/Timer/TimerSlot.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Vector2.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace tovrin {
class Scaler;
}  // namespace tovrin

namespace hickory {

class Cheese;
class Mouse;
class Stand;

// Where the cheese the child wins is kept: a solved room sends its piece
// here, and the child drags any piece to the mouse, which opens the
// digital-clock game for it.
class PantryPage : public tovrin::PageBase {
 public:
  static constexpr const char* TakeFromShelfSound = "SoundsEffects/Act.Pantry takeFrom Shelf";
  static constexpr const char* MouseGrabsCheeseSound = "SoundsEffects/Act.Pantry MouseGrabsCheese";
  static constexpr const char* FirstCheeseLine = "VoiceOvers/pantry1_1";
  static constexpr const char* EmptyPantryLine = "VoiceOvers/emptypantry_ranout";
  static constexpr const char* FirstReminder = "VoiceOvers/repeat_1";
  static constexpr const char* SecondReminder = "VoiceOvers/repeat_2";
  static constexpr engine::Duration kGreetingDelay{700};
  static constexpr engine::Duration kFirstReminderDelay{6000};
  static constexpr engine::Duration kSecondReminderDelay{14000};
  static constexpr int kTransitionDelayMs = 200;

  engine::Ref<hickory::Stand> Stand;
  engine::Ref<tovrin::Scaler> GameLayout;
  engine::Ref<Mouse> MouseBig;
  engine::Ref<tovrin::NavigationControl> DigitalClockPage;
  bool CanDragCheese = false;
  std::int32_t DraggableCheeseDepth = 50;
  std::int32_t DefaultCheeseDepth = 0;

  // The kind of cheese the last visit brought, if it brought one.
  std::optional<std::int32_t> ReceivedCheeseKind() const { return _receivedCheeseKind; }
  // Visits that brought a piece, in this run.
  int DeliveriesCount() const { return _deliveries; }

  void OnNavigatedTo(const std::any& arg) override;
  void OnNavigatedToCompleted() override;
  void OnNavigatedFrom() override;

  void OnPressCheese(engine::SceneObject& go, bool pressed);
  void OnMoveCheese(engine::SceneObject& go, engine::Vector2 delta);
  void OnMouseGetCheese(engine::Collider2D& other);

  std::string TypeName() const override { return "PantryPage"; }

 protected:
  void OnCreate() override;

 private:
  void Greeting();
  void StartHint();
  void StopHints();
  void CheeseSubscribeEvents(engine::SceneObject& cheeseObj);
  // Plays `clip` over every other sound and lets the mouse speak it, then `then`.
  void Say(const std::string& clip, std::function<void()> then = {});
  // Starts a timer in `slot` that runs `tick` once and goes.
  void OneShot(tovrin::TimerSlot& slot, engine::Duration interval, std::function<void()> tick);

  float _layoutScaleCoeff = 1.0f;
  tovrin::TimerSlot _startTimer;
  bool _addedCheese = false;
  tovrin::TimerSlot _firstHint;
  tovrin::TimerSlot _secondHint;
  std::optional<std::int32_t> _receivedCheeseKind;
  int _deliveries = 0;
  // Bumped when the page is left, so that a speech that ends later does not
  // navigate from a page that is no longer shown.
  std::uint64_t _visit = 0;
};

}  // namespace hickory
