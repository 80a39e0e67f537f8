#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "tests/support/GameHarness.h"

namespace hickory {
class Clock;
class KitchenPage;
class Lock;
class PantryPage;
}  // namespace hickory

namespace hickory::testing {

// Plays the kitchen through the harness as a child would: listens for the
// asked hour, turns the clock's hands with a finger, drags the key from the
// bird's beak onto the lock. It looks at the scene only to know where things
// are on the screen, as a child looks at it.
class KitchenPlayer {
 public:
  explicit KitchenPlayer(GameHarness& game);

  // Plays with the mouse instead of a finger, as on the desktop.
  bool UseMouse = false;

  KitchenPage& Page() const;
  PantryPage* Pantry() const;
  Clock& TheClock() const;

  // The hour of the next question, from the clips it is spoken with; empty
  // if none comes within `maxSeconds`.
  std::optional<std::uint32_t> WaitForQuestion(double maxSeconds = 40.0);
  // Clip names that started since the last call (without their folders' prefix).
  std::vector<std::string> NewClips();

  // Turns the hour hand to `hour` o'clock along the dial and lets go.
  void TurnHourHandTo(std::uint32_t hour);
  // Turns the minute hand round the dial, whole turns, until it has carried
  // the hour hand to `hour`, and lets go at twelve.
  void CarryHourWithMinuteHand(std::uint32_t hour);
  // Answers the current question; true when the clock praised it.
  bool Answer(std::uint32_t hour);
  // The three questions of one task; false at the first that does not come or fails.
  bool PlayTask();

  // Until the bird is out with the key in its beak.
  bool WaitForKey(double maxSeconds = 20.0);
  // Until a first-visit hand demonstration has carried the key and brought it back.
  bool WaitForKeyDemonstration(double maxSeconds = 10.0);
  // Drags the key from where it is onto the current lock.
  void DragKeyToCurrentLock();
  // Until the current lock lies open on the floor.
  bool WaitForLockOnFloor(std::size_t lock, double maxSeconds = 10.0);

  // Where an object of the scene is on the screen.
  engine::Vector2 ScreenPoint(const engine::SceneObject& object);
  // A point of the face at `radius` world units from the centre, in the
  // direction of hand rotation `rotation` (counter-clockwise from 3 o'clock).
  engine::Vector2 FacePoint(float rotation, float radius);

 private:
  void DragAlongDial(float fromRotation, float toRotation, float radius, float stepDegrees);
  void Press(engine::Vector2 at);
  void MoveTo(engine::Vector2 at);
  void Release(engine::Vector2 at);

  GameHarness& _game;
  std::size_t _clipsSeen = 0;
};

// The short name of a clip ("hour_3" for "questions/hour_3").
std::string ClipName(const std::string& clip);

}  // namespace hickory::testing
