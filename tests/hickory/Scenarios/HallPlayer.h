#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "hickory/ClockState.h"
#include "tests/support/GameHarness.h"

namespace hickory {
class Clock;
class HallPage;
class PantryPage;
}  // namespace hickory

namespace hickory::testing {

// Plays the hall through the harness as a child would: hears the asked time
// in the clips that play, drags the minute hand round until the clock shows
// it, and drags each battery from its open drawer into a slot. It looks at the
// scene only to know where things are on the screen.
class HallPlayer {
 public:
  explicit HallPlayer(GameHarness& game);

  HallPage& Page() const;
  PantryPage& Pantry() const;
  Clock& TheClock() const;

  // The next question, read from the words it is spoken with; empty if
  // none comes within `maxSeconds`.
  std::optional<ClockState> WaitForQuestion(double maxSeconds = 40.0);
  // Turns the minute hand round (the hour hand follows) to `time` and lets
  // go; true when the clock praised it.
  bool Answer(const ClockState& time);
  // The three questions of one task; false at the first that does not come or fails.
  bool PlayTask();

  // Until the current battery lies in its open drawer, ready to be taken.
  bool WaitForBattery(double maxSeconds = 20.0);
  // Drags the current battery from where it lies onto slot `slot` (0 is the top one).
  void DragBatteryToSlot(std::size_t slot);
  // Presses at the path's first point, moves along it and lets go at its last.
  void DragFinger(const std::vector<engine::Vector2>& path);
  // A whole task and its battery, into slot `slot`.
  bool PlayTaskAndFillSlot(std::size_t slot);

  engine::Vector2 ScreenPoint(const engine::SceneObject& object);

 private:
  engine::Vector2 FacePoint(float rotation, float radius);

  GameHarness& _game;
  std::size_t _clipsSeen = 0;
};

// The time that a spoken question names, from its clips' short names (the
// opening command first); empty while the words so far name none.
std::optional<ClockState> TimeSpokenIn(const std::vector<std::string>& words);

}  // namespace hickory::testing
