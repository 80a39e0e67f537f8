/*
 * Plays the clock puzzle by reading the scene for positions and the question, then acting only
 * through touches. A task runs as a loop of waiting for a spoken hour clip, dragging the minute
 * hand to the asked time and checking that a new praise clip started. After three such answers the
 * safe opens and its coin is dragged to the slot. The count of clips already examined carries over
 * from one question to the next.
 */
#include "tests/support/SafePlayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/Safe/Safe.h"
#include "hickory/Pages/SafePage.h"

namespace hickory::testing {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// The minute hand's outer part, in world units from the face's centre (the zoomed face reaches 0.7).
constexpr float kMinuteFinger = 0.45f;
// The most the finger turns in one frame while it drags the hand.
constexpr float kStepDegrees = 10.0f;
// Let go a little clockwise of the minute, so that reading it back never falls one short.
constexpr float kPastTheMinute = 1.0f;
constexpr int kMinutesOnDial = 720;
constexpr const char* kPraise = "Act.all success in setting the correct time";

}  // namespace

SafePlayer::SafePlayer(GameHarness& game) : _game(game) {}

// Needs the page to be in the scene, since the result is dereferenced; Pantry hands back a pointer
// that may be null.
SafePage& SafePlayer::Page() const { return *_game.Scene().FindComponent<SafePage>(true); }

PantryPage* SafePlayer::Pantry() const { return _game.Scene().FindComponent<PantryPage>(true); }

Clock& SafePlayer::TheClock() const { return *Page().Clock; }

Safe& SafePlayer::CurrentSafe() const { return *Page().CurrentSafe(); }

engine::Vector2 SafePlayer::ScreenPoint(const engine::SceneObject& object) { return _game.ScreenPointOf(object); }

// Takes degrees counted anticlockwise from the right. One world unit is half the screen height, so
// on a 720-pixel screen a radius of 0.45 is 162 pixels.
engine::Vector2 SafePlayer::FacePoint(float rotation, float radius) {
  const engine::Vector2 centre = ScreenPoint(TheClock().Object());
  const float pixels = radius * static_cast<float>(_game.Scene().Platform().ScreenHeight()) * 0.5f;
  const float r = rotation * kDegreesToRadians;
  return {centre.x + std::cos(r) * pixels, centre.y + std::sin(r) * pixels};
}

std::optional<ClockState> SafePlayer::WaitForQuestion(double maxSeconds) {
  bool asked = false;
  _game.WaitUntil(
      [&] {
        const std::vector<std::string> clips = _game.PlayedClips();
        // Runs through all the new clips without stopping at a match, so a clip is never taken for
        // a second question. An hour clip that started between two calls still counts.
        for (; _clipsSeen < clips.size(); ++_clipsSeen) {
          if (clips[_clipsSeen].rfind("hour_", 0) == 0) asked = true;
        }
        return asked;
      },
      maxSeconds);
  if (!asked) return std::nullopt;
  return Page().CurrentQuestion();
}

void SafePlayer::SetTime(const ClockState& time) {
  Clock& clock = TheClock();
  const int now = static_cast<int>(clock.Hours() * 60 + clock.Minutes());
  const int wanted = static_cast<int>((time.Hours % 12) * 60 + time.Minutes);
  // Minutes to go clockwise, 0 to 719. From 1:00 to 11:30 that is 630, more than half the dial, so
  // the hand goes back 90 minutes instead: 540 degrees.
  const int ahead = (wanted - now + kMinutesOnDial) % kMinutesOnDial;
  // Clockwise is towards smaller hand rotations.
  const float sweep = ahead <= kMinutesOnDial / 2 ? -6.0f * static_cast<float>(ahead)
                                                  : 6.0f * static_cast<float>(kMinutesOnDial - ahead);
  const float from = clock.MinutesAngle();
  const float to = from + sweep - kPastTheMinute;
  // At least one step, so that `last` is set before the release even when the clock already shows
  // the time. Going 10 minutes ahead is 61 degrees with the overshoot, hence 7 steps.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / kStepDegrees)));

  _game.TouchDown(FacePoint(from, kMinuteFinger));
  _game.Frame();
  engine::Vector2 last{};
  for (int i = 1; i <= steps; ++i) {
    // Follows the arc rather than jumping to the end, because a sweep can pass a full turn and the
    // end point alone would not tell how many.
    last = FacePoint(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), kMinuteFinger);
    _game.TouchMove(last);
    _game.Frame();
  }
  _game.TouchUp(last);
  _game.Frame();
}

bool SafePlayer::Answer(const ClockState& time) {
  // Counted beforehand, so that praise for an earlier answer is not taken for this one.
  const auto praisedBefore = _game.Audio().StartsOf(kPraise).size();
  SetTime(time);
  _game.Frame();
  return _game.Audio().StartsOf(kPraise).size() > praisedBefore;
}

bool SafePlayer::PlayTask() {
  for (int question = 0; question < 3; ++question) {
    const std::optional<ClockState> time = WaitForQuestion();
    if (!time) {
      ADD_FAILURE() << "question " << question + 1 << " of task " << Page().TaskIndex << " was never asked"
                    << " (safe " << Page().IndexCurrentSafe << ", mode " << static_cast<int>(Page().GameMode) << ")";
      return false;
    }
    if (!Answer(*time)) {
      ADD_FAILURE() << "setting " << time->Hours << ":" << time->Minutes << " was not praised";
      return false;
    }
  }
  return true;
}

bool SafePlayer::WaitForCoin(double maxSeconds) {
  return _game.WaitUntil(
      [&] {
        const SafePage& page = Page();
        const Safe* safe = page.CurrentSafe();
        if (!safe || page.GameMode != GameMode::DragNDrop) return false;
        const ClockDoor& door = *safe->Door;
        // The door must show its last sprite and the coin must be active; drag mode alone is not
        // enough.
        return door.CurrentSpriteIndex() >= door.CountSprites() - 1 && safe->DraggableObject->Object().ActiveInHierarchy();
      },
      maxSeconds);
}

bool SafePlayer::WaitForCoinDemonstration(double maxSeconds) {
  SafePage& page = Page();
  // Waits for the hand to appear before waiting for it to go, since it is also absent before the
  // demonstration. Each wait has its own `maxSeconds`, so the two may take twice that.
  if (!_game.WaitUntil([&] { return page.ItemHandHint() != nullptr; }, maxSeconds)) return false;
  return _game.WaitUntil([&] { return page.ItemHandHint() == nullptr; }, maxSeconds);
}

void SafePlayer::DragCoinToSlot() {
  SafePage& page = Page();
  // Both ends are read once, before the touch, so the coin must be at rest by now.
  const engine::Vector2 from = ScreenPoint(page.DraggableObject->Object());
  const engine::Vector2 to = ScreenPoint(page.TargetPositions.front()->Object());
  constexpr int kSteps = 20;
  _game.TouchDown(from);
  _game.Frame();
  for (int i = 1; i <= kSteps; ++i) {
    _game.TouchMove(engine::Vector2::Lerp(from, to, static_cast<float>(i) / kSteps));
    _game.Frame();
  }
  _game.TouchUp(to);
  _game.Frame();
}

bool SafePlayer::PlaySafe() {
  // Taken before the task is played and counted from 1, for the failure message.
  const std::int32_t safe = Page().IndexCurrentSafe + 1;
  if (!PlayTask()) return false;
  if (!WaitForCoin()) {
    ADD_FAILURE() << "safe " << safe << " did not open";
    return false;
  }
  // Only the first task waits for the hand, and only if the hint has not been shown; otherwise the
  // wait would time out. True at the end means that the drag was made, not that the machine took
  // the coin.
  if (Page().TaskIndex == 0 && !Page().IsDragHintShown() && !WaitForCoinDemonstration()) {
    ADD_FAILURE() << "the hand did not show the coin's way";
    return false;
  }
  DragCoinToSlot();
  return true;
}

}  // namespace hickory::testing
