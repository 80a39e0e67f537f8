#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "hickory/ClockState.h"
#include "tests/support/GameHarness.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace hickory {
class Clock;
class PantryPage;
class TimeGamePageBase;
}  // namespace hickory

namespace hickory::testing {

// Plays a clock room through the harness as a child would: listens for the
// asked time, turns the clock's hands with a finger, drags the room's item
// onto its target. It looks at the scene only to know where things are on
// the screen, as a child looks at it.
class ClockRoomPlayer {
 public:
  explicit ClockRoomPlayer(GameHarness& game);
  virtual ~ClockRoomPlayer() = default;

  // Plays with the mouse instead of a finger, as on the desktop.
  bool UseMouse = false;

  virtual TimeGamePageBase& Room() const = 0;
  PantryPage* Pantry() const;
  Clock& TheClock() const;

  // Clip names that started since the last call (without their folders' prefix).
  std::vector<std::string> NewClips();
  // The time the next question asks for, from the words it is spoken with;
  // empty if none comes within `maxSeconds`.
  std::optional<ClockState> WaitForAskedTime(double maxSeconds = 40.0);

  // Turns the hour hand to `hour` o'clock along the dial and lets go.
  void TurnHourHandTo(std::uint32_t hour);
  // Turns the minute hand by `minutes` (negative: counter-clockwise), carrying
  // the hour hand with it, and lets go.
  void TurnMinuteHandBy(int minutes);
  // Sets the clock to `time` the shortest way round and lets go; true when
  // the clock praised it. A locked minute hand leaves the hour hand alone to turn.
  bool AnswerTime(const ClockState& time);
  // The three questions of one task; false at the first that does not come or fails.
  bool PlayTask();

  // Until the item is out and can be taken.
  bool WaitForItem(double maxSeconds = 20.0);
  // Until a first-visit hand demonstration has carried the item and brought it back.
  bool WaitForItemDemonstration(double maxSeconds = 10.0);
  // Drags the item from where it is onto the middle of `target`, or onto `to`.
  void DragItemTo(const engine::Collider2D& target);
  void DragItemTo(engine::Vector2 to);
  // Presses at the path's first point, moves along it leg by leg and lets go at its last.
  void DragAlong(const std::vector<engine::Vector2>& path, int stepsPerLeg = 12);

  // Where an object of the scene is on the screen.
  engine::Vector2 ScreenPoint(const engine::SceneObject& object);
  // Where the middle of a touch area is on the screen.
  engine::Vector2 ScreenPoint(const engine::Collider2D& area);
  // A point of the face at `radius` world units from the centre, in the
  // direction of hand rotation `rotation` (counter-clockwise from 3 o'clock).
  engine::Vector2 FacePoint(float rotation, float radius);

 protected:
  // Whether the item, in play, has come all the way out: the bird that brings
  // it stands out, or the door it lies behind is open.
  virtual bool ItemIsOut() const;
  void DragAlongDial(float fromRotation, float toRotation, float radius, float stepDegrees);
  void Press(engine::Vector2 at);
  void MoveTo(engine::Vector2 at);
  void Release(engine::Vector2 at);
  std::size_t Praises() const;

  GameHarness& _game;

 private:
  std::size_t _clipsSeen = 0;
};

// The short name of a clip ("hour_3" for "questions/hour_3").
std::string ClipName(const std::string& clip);

// The room's voice lines by their short names, in the order they were said,
// up to the reveal ("cheesesexposed").
std::vector<std::string> VoiceLinesToReveal(GameHarness& game);

// The time a question's words ask for ("word_9", "word_6", "hour_4": half past four).
std::optional<ClockState> AskedTime(const std::vector<std::string>& words);

}  // namespace hickory::testing
