#include "tests/hickory/Scenarios/HallPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Pages/PantryPage.h"
#include "tests/hickory/Scenarios/KitchenPlayer.h"

namespace hickory::testing {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// The finger takes the minute hand on its outer part (the zoomed face reaches 0.7).
constexpr float kMinuteFinger = 0.45f;
constexpr float kDegreesPerMinute = 6.0f;
constexpr float kStepDegrees = 12.0f;
constexpr int kMinutesOnDial = 720;
// A battery comes into the box from this far left of its slot, in design pixels.
constexpr float kApproach = 260.0f;
constexpr float kDesignHeight = 1536.0f;
constexpr const char* kPraise = "Act.all success in setting the correct time";

std::optional<std::uint32_t> Number(const std::string& word, const std::string& prefix) {
  if (word.rfind(prefix, 0) != 0) return std::nullopt;
  return static_cast<std::uint32_t>(std::stoul(word.substr(prefix.size())));
}

}  // namespace

std::optional<ClockState> TimeSpokenIn(const std::vector<std::string>& words) {
  // "hour_3 minutes_20" / "hour_3 fiveminutes"; "minutes_20 word_4 word_2|word_6 hour_3"
  // (after, past); "minutes_10 word_4 word_7 hour_4" (ten to four).
  std::size_t i = 0;
  while (i < words.size() && words[i].rfind("command_", 0) != 0) ++i;
  if (i >= words.size()) return std::nullopt;
  const std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
  if (rest.size() >= 2) {
    if (const auto hour = Number(rest[0], "hour_")) {
      if (rest[1] == "fiveminutes") return ClockState{*hour, 5};
      if (const auto minutes = Number(rest[1], "minutes_")) return ClockState{*hour, *minutes};
    }
  }
  if (rest.size() >= 4) {
    const auto minutes = Number(rest[0], "minutes_");
    const auto hour = Number(rest[3], "hour_");
    if (minutes && hour && rest[1] == "word_4") {
      if (rest[2] == "word_2" || rest[2] == "word_6") return ClockState{*hour, *minutes};
      if (rest[2] == "word_7") return ClockState{*hour == 1 ? 12u : *hour - 1, 60 - *minutes};
    }
  }
  return std::nullopt;
}

HallPlayer::HallPlayer(GameHarness& game) : _game(game) {}

HallPage& HallPlayer::Page() const { return *_game.Scene().FindComponent<HallPage>(true); }

PantryPage& HallPlayer::Pantry() const { return *_game.Scene().FindComponent<PantryPage>(true); }

Clock& HallPlayer::TheClock() const { return *Page().ActivClock; }

engine::Vector2 HallPlayer::ScreenPoint(const engine::SceneObject& object) { return _game.ScreenPointOf(object); }

std::optional<ClockState> HallPlayer::WaitForQuestion(double maxSeconds) {
  std::vector<std::string> words;
  std::optional<ClockState> time;
  _game.WaitUntil(
      [&] {
        const std::vector<std::string> clips = _game.PlayedClips();
        for (; _clipsSeen < clips.size(); ++_clipsSeen) {
          const std::string word = ClipName(clips[_clipsSeen]);
          if (word.rfind("command_", 0) == 0) words.clear();
          words.push_back(word);
        }
        time = TimeSpokenIn(words);
        return time.has_value();
      },
      maxSeconds);
  return time;
}

engine::Vector2 HallPlayer::FacePoint(float rotation, float radius) {
  const engine::Vector2 centre = ScreenPoint(TheClock().Object());
  const float pixels = radius * static_cast<float>(_game.Scene().Platform().ScreenHeight()) * 0.5f;
  const float r = rotation * kDegreesToRadians;
  return {centre.x + std::cos(r) * pixels, centre.y + std::sin(r) * pixels};
}

bool HallPlayer::Answer(const ClockState& time) {
  const Clock& clock = TheClock();
  const auto praisedBefore = _game.Audio().StartsOf(kPraise).size();

  // The shorter way round the twelve hours, in minutes of the dial; clockwise
  // turns the hand's rotation down.
  const int now = static_cast<int>(clock.Hours() % 12 * 60 + clock.Minutes());
  const int wanted = static_cast<int>(time.Hours % 12 * 60 + time.Minutes);
  int ahead = ((wanted - now) % kMinutesOnDial + kMinutesOnDial) % kMinutesOnDial;
  if (ahead > kMinutesOnDial / 2) ahead -= kMinutesOnDial;
  const float from = clock.MinutesAngle();
  const float sweep = -static_cast<float>(ahead) * kDegreesPerMinute;
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kStepDegrees)));

  _game.TouchDown(FacePoint(from, kMinuteFinger));
  _game.Frame();
  engine::Vector2 last = FacePoint(from, kMinuteFinger);
  for (int i = 1; i <= steps; ++i) {
    last = FacePoint(from + sweep * static_cast<float>(i) / static_cast<float>(steps), kMinuteFinger);
    _game.TouchMove(last);
    _game.Frame();
  }
  _game.TouchUp(last);
  _game.Frame();
  _game.Frame();
  return _game.Audio().StartsOf(kPraise).size() > praisedBefore;
}

bool HallPlayer::PlayTask() {
  for (int question = 0; question < 3; ++question) {
    const std::optional<ClockState> time = WaitForQuestion();
    if (!time) {
      ADD_FAILURE() << "question " << question + 1 << " of task " << Page().TaskIndex << " was never asked";
      return false;
    }
    if (!Answer(*time)) {
      ADD_FAILURE() << "setting " << time->Hours << ":" << time->Minutes << " was not praised";
      return false;
    }
  }
  return true;
}

bool HallPlayer::WaitForBattery(double maxSeconds) {
  return _game.WaitUntil(
      [&] {
        const HallPage& page = Page();
        const ClockDoor* drawer = page.ActivClockDoor.Get();
        return page.GameMode == GameMode::DragNDrop && drawer &&
               drawer->CurrentSpriteIndex() >= drawer->CountSprites() - 1 &&
               page.DraggableObject->View->Depth() == HallPage::kBatteryOutDepth;
      },
      maxSeconds);
}

void HallPlayer::DragFinger(const std::vector<engine::Vector2>& path) {
  constexpr int kStepsPerLeg = 12;
  _game.TouchDown(path.front());
  _game.Frame();
  for (std::size_t leg = 1; leg < path.size(); ++leg) {
    for (int i = 1; i <= kStepsPerLeg; ++i) {
      _game.TouchMove(engine::Vector2::Lerp(path[leg - 1], path[leg], static_cast<float>(i) / kStepsPerLeg));
      _game.Frame();
    }
  }
  _game.TouchUp(path.back());
  _game.Frame();
}

void HallPlayer::DragBatteryToSlot(std::size_t slot) {
  HallPage& page = Page();
  // Into the box from its left, level with the slot, so that no other slot is touched on the way.
  const engine::Vector2 target = ScreenPoint(page.TargetPositions[slot]->Object());
  const float designPixel = static_cast<float>(_game.Scene().Platform().ScreenHeight()) / kDesignHeight;
  const engine::Vector2 beside{target.x - kApproach * designPixel, target.y};
  DragFinger({ScreenPoint(page.DraggableObject->Object()), beside, target});
}

bool HallPlayer::PlayTaskAndFillSlot(std::size_t slot) {
  if (!PlayTask() || !WaitForBattery()) return false;
  const std::int32_t before = Page().CurrentBatteryIndex;
  DragBatteryToSlot(slot);
  return Page().CurrentBatteryIndex == before + 1;
}

}  // namespace hickory::testing
