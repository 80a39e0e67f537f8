#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "hickory/ClockState.h"
#include "tests/support/GameHarness.h"

namespace hickory {
class Clock;
class PantryPage;
class Safe;
class SafePage;
}  // namespace hickory

namespace hickory::testing {

// Plays the safe room through the harness as a child would: waits for each
// question to be asked, turns the minute hand round the dial until both hands
// show the time, and drags the coin from the open safe into the machine's slot.
// It looks at the scene only to know where things are and what was asked.
class SafePlayer {
 public:
  explicit SafePlayer(GameHarness& game);

  SafePage& Page() const;
  PantryPage* Pantry() const;
  Clock& TheClock() const;
  Safe& CurrentSafe() const;

  // The next question, once the mouse has begun to speak its time; empty if
  // none comes within `maxSeconds`.
  std::optional<ClockState> WaitForQuestion(double maxSeconds = 40.0);
  // Turns the minute hand, carrying the hour, the shorter way to `time`, and lets go.
  void SetTime(const ClockState& time);
  // Answers the current question; true when the clock praised it.
  bool Answer(const ClockState& time);
  // The three questions of one task; false at the first that does not come or fails.
  bool PlayTask();

  // Until the current safe stands open with its coin to take.
  bool WaitForCoin(double maxSeconds = 20.0);
  // Until a first-visit hand demonstration has carried the coin and brought it back.
  bool WaitForCoinDemonstration(double maxSeconds = 10.0);
  // Drags the current coin from where it is into the machine's slot.
  void DragCoinToSlot();
  // One task on the current safe and its coin into the machine, letting a
  // first visit's hand show the coin's way first; false at the first step that fails.
  bool PlaySafe();

  engine::Vector2 ScreenPoint(const engine::SceneObject& object);

 private:
  engine::Vector2 FacePoint(float rotation, float radius);
  std::size_t _clipsSeen = 0;
  GameHarness& _game;
};

}  // namespace hickory::testing
