/*
 * Turns what the game plays aloud into gestures on the clock: clip names are gathered into a
 * question's words, the words become a time, and the time becomes a drag of the hour or minute
 * hand in screen pixels. Success is read from the sound too, by counting the praise clip before
 * and after. The drags go through Press, MoveTo and Release, which choose mouse or touch, and run
 * a game frame after each of these steps. NewClips keeps a shared reading position, so a clip
 * taken by one caller is gone for the next.
 */
#include "tests/hickory/Scenarios/ClockRoomPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Maths.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/CuckooRoomPageBase.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/TimeGamePageBase.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"
#include "toolkit/Root.h"

namespace hickory::testing {

namespace {

using engine::kDegreesToRadians;
// Where the finger takes each hand, in world units from the face's centre
// (the zoomed face reaches 0.7): the hour hand's middle, the minute hand's outer part.
constexpr float kHourFinger = 0.25f;
constexpr float kMinuteFinger = 0.45f;
constexpr float kDegreesPerMinute = 6.0f;
constexpr int kMinutesOnDial = 720;
// Past the asked minute, clockwise, so that reading the minute never rounds
// down into the minute before (59 would leave the hour uncarried).
constexpr float kPastTheMinute = 2.0f;
constexpr const char* kPraise = "Act.all success in setting the correct time";
constexpr int kQuestionsPerTask = 3;

// Brings an angle into the range above -180 up to and including 180, which makes a difference of
// two angles the shorter way round: 270 becomes -90 and -200 becomes 160. fmod keeps the sign,
// hence the two corrections.
float Normalized(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

bool IsQuestionWord(const std::string& clip) {
  return clip.starts_with("hour_") || clip.starts_with("minutes_") || clip.starts_with("word_") ||
         clip == "fiveminutes";
}

}  // namespace

std::string ClipName(const std::string& clip) {
  const std::size_t slash = clip.rfind('/');
  return slash == std::string::npos ? clip : clip.substr(slash + 1);
}

std::vector<std::string> VoiceLinesToReveal(GameHarness& game) {
  std::vector<std::string> lines;
  for (const auto& record : game.Audio().Played()) {
    if (record.path.find("VoiceOvers/") == std::string::npos) continue;
    lines.push_back(ClipName(record.clip));
    // The reveal is kept as the last entry. If it hasn't been played, the result holds the voice
    // lines so far.
    if (lines.back() == "cheesesexposed") break;
  }
  return lines;
}

// Collects hour, minutes and direction first and combines them after the loop, so the order of the
// words doesn't matter. Words not listed here are passed over, and an hour without minutes means
// the full hour.
std::optional<ClockState> AskedTime(const std::vector<std::string>& words) {
  std::optional<std::uint32_t> hour;
  std::uint32_t minutes = 0;
  bool before = false;
  for (const std::string& word : words) {
    if (word.starts_with("hour_")) hour = static_cast<std::uint32_t>(std::stoul(word.substr(5)));
    if (word.starts_with("minutes_")) minutes = static_cast<std::uint32_t>(std::stoul(word.substr(8)));
    if (word == "fiveminutes") minutes = 5;
    if (word == "word_9") minutes = 30;   // half
    if (word == "word_10") minutes = 15;  // a quarter
    if (word == "word_7" || word == "word_8") before = true;  // to, before
  }
  if (!hour) return std::nullopt;
  if (before) {
    // The words name the coming hour here. "minutes_20", "word_4", "word_7", "hour_5" gives 60 -
    // 20 = 40 and hour 4, so 4:40; hour 1 goes back to 12.
    minutes = 60 - minutes;
    hour = *hour == 1 ? 12 : *hour - 1;
  }
  return ClockState{*hour, minutes};
}

ClockRoomPlayer::ClockRoomPlayer(GameHarness& game) : _game(game) {}

PantryPage* ClockRoomPlayer::Pantry() const { return _game.Scene().FindComponent<PantryPage>(true); }

// The room must have an active clock, since the reference is taken without a check.
Clock& ClockRoomPlayer::TheClock() const { return *Room().ActivClock; }

// Relies on the harness's list growing at its end. WaitForAskedTime reads through here as well, so
// a call made while a question is being spoken takes words away from it.
std::vector<std::string> ClockRoomPlayer::NewClips() {
  const std::vector<std::string> clips = _game.PlayedClips();
  std::vector<std::string> fresh;
  for (std::size_t i = _clipsSeen; i < clips.size(); ++i) fresh.push_back(ClipName(clips[i]));
  _clipsSeen = clips.size();
  return fresh;
}

std::optional<ClockState> ClockRoomPlayer::WaitForAskedTime(double maxSeconds) {
  std::vector<std::string> words;
  bool asking = false;
  std::optional<ClockState> time;
  _game.WaitUntil(
      [&] {
        for (const std::string& clip : NewClips()) {
          if (clip.starts_with("command_")) {
            asking = true;
            // A new opening starts the question afresh, so words left from an unfinished one don't
            // mix with it.
            words.clear();
          } else if (asking && IsQuestionWord(clip)) {
            words.push_back(clip);
          }
        }
        // Every way of saying a time has two words at least, the hour among them.
        if (words.size() >= 2) time = AskedTime(words);
        // Without the hour there is no time yet and the wait goes on: "word_10", "word_7" is not
        // enough, and "hour_12" completes it as 11:45.
        return time.has_value();
      },
      maxSeconds);
  return time;
}

engine::Vector2 ClockRoomPlayer::ScreenPoint(const engine::SceneObject& object) { return _game.ScreenPointOf(object); }

engine::Vector2 ClockRoomPlayer::ScreenPoint(const engine::Collider2D& area) {
  const toolkit::Root* root = toolkit::Root::Find(_game.Scene());
  if (!root || !root->Camera()) {
    ADD_FAILURE() << "no UI camera to find " << area.Object().Name() << " on the screen";
    return {};
  }
  // The middle of the touch area, which need not be the object's own position.
  const engine::Vector2 centre = area.Center();
  return root->Camera()->WorldToScreenPoint({centre.x, centre.y, 0.0f});
}

engine::Vector2 ClockRoomPlayer::FacePoint(float rotation, float radius) {
  const engine::Vector2 centre = ScreenPoint(TheClock().Object());
  // One world unit is taken as half the screen's height: on a screen 1536 pixels high, a radius of
  // 0.25 is 192 pixels. A camera of another size would need another factor.
  const float pixels = radius * static_cast<float>(_game.Scene().Platform().ScreenHeight()) * 0.5f;
  const float r = rotation * kDegreesToRadians;
  return {centre.x + std::cos(r) * pixels, centre.y + std::sin(r) * pixels};
}

void ClockRoomPlayer::Press(engine::Vector2 at) {
  if (UseMouse) {
    // The pointer is brought to the place first, so that the button goes down where the mouse
    // already is.
    _game.Backend().MouseMove(at);
    _game.Backend().MouseDown(at);
  } else {
    _game.TouchDown(at);
  }
}

void ClockRoomPlayer::MoveTo(engine::Vector2 at) {
  if (UseMouse) {
    _game.Backend().MouseMove(at);
  } else {
    _game.TouchMove(at);
  }
}

void ClockRoomPlayer::Release(engine::Vector2 at) {
  if (UseMouse) {
    _game.Backend().MouseUp(at);
  } else {
    _game.TouchUp(at);
  }
}

// A running total since the start of the game, so callers compare two readings.
std::size_t ClockRoomPlayer::Praises() const { return _game.Audio().StartsOf(kPraise).size(); }

void ClockRoomPlayer::DragAlongDial(float fromRotation, float toRotation, float radius, float stepDegrees) {
  const float sweep = toRotation - fromRotation;
  // Rounding up keeps a step within stepDegrees: a sweep of -92 at 15 takes 7 steps of about 13
  // degrees. A zero sweep still makes one move.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / stepDegrees)));
  Press(FacePoint(fromRotation, radius));
  _game.Frame();
  engine::Vector2 last = FacePoint(fromRotation, radius);
  for (int i = 1; i <= steps; ++i) {
    // The points in between carry the turn. After a sweep of -362 degrees the finger is just two
    // degrees from where it began, so a single jump would lose the whole circle.
    last = FacePoint(fromRotation + sweep * static_cast<float>(i) / static_cast<float>(steps), radius);
    MoveTo(last);
    _game.Frame();
  }
  Release(last);
  _game.Frame();
}

void ClockRoomPlayer::TurnHourHandTo(std::uint32_t hour) {
  const float from = TheClock().HoursAngle();
  // Twelve o'clock is at 90 degrees and an hour takes off 30, so 3 is at 0 and 9 at -180. From 9
  // to 1 the difference is 240, which Normalized turns into -120: four hours clockwise.
  const float to = 90.0f - static_cast<float>(hour % 12) * 30.0f;
  DragAlongDial(from, from + Normalized(to - from), kHourFinger, 10.0f);
}

void ClockRoomPlayer::TurnMinuteHandBy(int minutes) {
  // Hand rotation runs counter-clockwise: a clockwise turn lowers it.
  const float from = TheClock().MinutesAngle();
  // The extra two degrees are clockwise in both directions: 15 minutes give -92, and -10 minutes
  // give 58, stopping just short of the mark on the way back.
  const float sweep = -static_cast<float>(minutes) * kDegreesPerMinute - kPastTheMinute;
  DragAlongDial(from, from + sweep, kMinuteFinger, 15.0f);
}

bool ClockRoomPlayer::AnswerTime(const ClockState& time) {
  const std::size_t praisedBefore = Praises();
  const std::shared_ptr<HickoryTasksManager>& tasks = Room().TasksManager;
  // A room without a tasks manager counts as having a free minute hand. With the hand locked, the
  // minutes of the asked time are not used.
  if (tasks && !tasks->CanMoveMinutesArrow) {
    TurnHourHandTo(time.Hours);
  } else {
    const Clock& clock = TheClock();
    const int now = static_cast<int>(clock.Hours() % 12 * 60 + clock.Minutes());
    const int asked = static_cast<int>(time.Hours % 12 * 60 + time.Minutes);
    // The remainder of a negative number is negative, so a full dial is added before the second
    // one. From 11:45 (705) to 12:15 (15) the difference is -690, which becomes 30 minutes ahead.
    int ahead = ((asked - now) % kMinutesOnDial + kMinutesOnDial) % kMinutesOnDial;
    // More than half the dial is shorter backwards: 690 ahead becomes -30. Exactly 360 stays
    // clockwise.
    if (ahead > kMinutesOnDial / 2) ahead -= kMinutesOnDial;
    TurnMinuteHandBy(ahead);
  }
  _game.Frame();
  return Praises() > praisedBefore;
}

// Ends at the first question that fails, after recording why. The caller still has to check the
// result, because a recorded failure doesn't stop the test.
bool ClockRoomPlayer::PlayTask() {
  for (int question = 0; question < kQuestionsPerTask; ++question) {
    const std::optional<ClockState> time = WaitForAskedTime();
    if (!time) {
      ADD_FAILURE() << "question " << question + 1 << " of task " << Room().TaskIndex << " was never asked";
      return false;
    }
    if (!AnswerTime(*time)) {
      ADD_FAILURE() << "setting " << time->Hours << ":" << time->Minutes << " was not praised";
      return false;
    }
  }
  return true;
}

bool ClockRoomPlayer::ItemIsOut() const {
  const TimeGamePageBase& room = Room();
  if (const auto* cuckoo = dynamic_cast<const CuckooRoomPageBase*>(&room)) {
    // A bird that brings the item holds it until it is all the way out.
    const ClockBird* bird = cuckoo->Bird.Get();
    // A room without a bird counts as ready. The limit just under 1 allows for rounding at the end
    // of the bird's growth.
    return !bird || (bird->Object().ActiveInHierarchy() && bird->Object().LocalScale().x >= 0.999f);
  }
  const ClockDoor* door = room.ActivClockDoor.Get();
  // The door is open at its last sprite: with five sprites, at index 4. No door counts as open.
  return !door || door->CurrentSpriteIndex() >= door->CountSprites() - 1;
}

bool ClockRoomPlayer::WaitForItem(double maxSeconds) {
  return _game.WaitUntil(
      [&] {
        const TimeGamePageBase& room = Room();
        // The mode and the item are checked before the item is used, since it may not be set yet.
        if (room.GameMode != GameMode::DragNDrop || !room.DraggableObject) return false;
        return room.DraggableObject->Object().ActiveInHierarchy() && ItemIsOut();
      },
      maxSeconds);
}

bool ClockRoomPlayer::WaitForItemDemonstration(double maxSeconds) {
  TimeGamePageBase& room = Room();
  // The hint has to appear first; waiting just for its absence would succeed before the
  // demonstration began. The two waits have separate limits, so together they can take twice
  // maxSeconds.
  if (!_game.WaitUntil([&] { return room.ItemHandHint() != nullptr; }, maxSeconds)) return false;
  return _game.WaitUntil([&] { return room.ItemHandHint() == nullptr; }, maxSeconds);
}

void ClockRoomPlayer::DragItemTo(const engine::Collider2D& target) { DragItemTo(ScreenPoint(target)); }

void ClockRoomPlayer::DragItemTo(engine::Vector2 to) {
  // The item's place is read once, before the press.
  DragAlong({ScreenPoint(Room().DraggableObject->Object()), to}, 20);
}

// The path needs at least one point. With exactly one, it is a press and release on the spot.
void ClockRoomPlayer::DragAlong(const std::vector<engine::Vector2>& path, int stepsPerLeg) {
  Press(path.front());
  _game.Frame();
  for (std::size_t leg = 1; leg < path.size(); ++leg) {
    for (int i = 1; i <= stepsPerLeg; ++i) {
      // The fraction ends at 1, so a leg finishes exactly on its corner before the next one
      // starts.
      MoveTo(engine::Vector2::Lerp(path[leg - 1], path[leg], static_cast<float>(i) / static_cast<float>(stepsPerLeg)));
      _game.Frame();
    }
  }
  Release(path.back());
  _game.Frame();
}

}  // namespace hickory::testing
