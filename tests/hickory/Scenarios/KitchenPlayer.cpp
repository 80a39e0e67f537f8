#include "tests/hickory/Scenarios/KitchenPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Maths.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/Pages/Kitchen/Lock.h"
#include "hickory/Pages/KitchenPage.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"

namespace hickory::testing {

namespace {

using engine::kDegreesToRadians;
// Where the finger takes each hand, in world units from the face's centre
// (the zoomed face reaches 0.7): the hour hand's middle, the minute hand's outer part.
constexpr float kHourFinger = 0.25f;
constexpr float kMinuteFinger = 0.45f;
// Off twelve, clockwise, so that reading the minute never rounds down to 59.
constexpr float kTwelveOffset = 2.0f;
constexpr const char* kPraise = "Act.all success in setting the correct time";

float Normalized(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

std::string ClipName(const std::string& clip) {
  const std::size_t slash = clip.rfind('/');
  return slash == std::string::npos ? clip : clip.substr(slash + 1);
}

KitchenPlayer::KitchenPlayer(GameHarness& game) : _game(game) {}

KitchenPage& KitchenPlayer::Page() const { return *_game.Scene().FindComponent<KitchenPage>(true); }

PantryPage* KitchenPlayer::Pantry() const { return _game.Scene().FindComponent<PantryPage>(true); }

Clock& KitchenPlayer::TheClock() const { return *Page().ActivClock; }

std::vector<std::string> KitchenPlayer::NewClips() {
  const std::vector<std::string> clips = _game.PlayedClips();
  std::vector<std::string> fresh;
  for (std::size_t i = _clipsSeen; i < clips.size(); ++i) fresh.push_back(ClipName(clips[i]));
  _clipsSeen = clips.size();
  return fresh;
}

std::optional<std::uint32_t> KitchenPlayer::WaitForQuestion(double maxSeconds) {
  std::optional<std::uint32_t> hour;
  _game.WaitUntil(
      [&] {
        for (const std::string& clip : NewClips()) {
          if (clip.rfind("hour_", 0) == 0) hour = static_cast<std::uint32_t>(std::stoul(clip.substr(5)));
        }
        return hour.has_value();
      },
      maxSeconds);
  return hour;
}

engine::Vector2 KitchenPlayer::ScreenPoint(const engine::SceneObject& object) { return _game.ScreenPointOf(object); }

engine::Vector2 KitchenPlayer::FacePoint(float rotation, float radius) {
  const engine::Vector2 centre = ScreenPoint(TheClock().Object());
  const float pixels = radius * static_cast<float>(_game.Scene().Platform().ScreenHeight()) * 0.5f;
  const float r = rotation * kDegreesToRadians;
  return {centre.x + std::cos(r) * pixels, centre.y + std::sin(r) * pixels};
}

void KitchenPlayer::Press(engine::Vector2 at) {
  if (UseMouse) {
    _game.Backend().MouseMove(at);
    _game.Backend().MouseDown(at);
  } else {
    _game.TouchDown(at);
  }
}

void KitchenPlayer::MoveTo(engine::Vector2 at) {
  if (UseMouse) {
    _game.Backend().MouseMove(at);
  } else {
    _game.TouchMove(at);
  }
}

void KitchenPlayer::Release(engine::Vector2 at) {
  if (UseMouse) {
    _game.Backend().MouseUp(at);
  } else {
    _game.TouchUp(at);
  }
}

void KitchenPlayer::DragAlongDial(float fromRotation, float toRotation, float radius, float stepDegrees) {
  const float sweep = toRotation - fromRotation;
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / stepDegrees)));
  Press(FacePoint(fromRotation, radius));
  _game.Frame();
  engine::Vector2 last = FacePoint(fromRotation, radius);
  for (int i = 1; i <= steps; ++i) {
    last = FacePoint(fromRotation + sweep * static_cast<float>(i) / static_cast<float>(steps), radius);
    MoveTo(last);
    _game.Frame();
  }
  Release(last);
  _game.Frame();
}

void KitchenPlayer::TurnHourHandTo(std::uint32_t hour) {
  const float from = TheClock().HoursAngle();
  const float to = 90.0f - static_cast<float>(hour % 12) * 30.0f;
  DragAlongDial(from, from + Normalized(to - from), kHourFinger, 10.0f);
}

void KitchenPlayer::CarryHourWithMinuteHand(std::uint32_t hour) {
  // Whole turns clockwise carry the hour forwards, counter-clockwise back.
  const int ahead = static_cast<int>((hour % 12 + 12 - TheClock().Hours()) % 12);
  const float turns = ahead <= 6 ? -static_cast<float>(ahead) : static_cast<float>(12 - ahead);
  const float twelve = 90.0f - kTwelveOffset;
  DragAlongDial(twelve, twelve + turns * 360.0f, kMinuteFinger, 15.0f);
}

bool KitchenPlayer::Answer(std::uint32_t hour) {
  const auto praisedBefore = _game.Audio().StartsOf(kPraise).size();
  const std::shared_ptr<HickoryTasksManager>& tasks = Page().TasksManager;
  if (tasks && tasks->CanMoveMinutesArrow) {
    CarryHourWithMinuteHand(hour);
  } else {
    TurnHourHandTo(hour);
  }
  _game.Frame();
  return _game.Audio().StartsOf(kPraise).size() > praisedBefore;
}

bool KitchenPlayer::PlayTask() {
  for (int question = 0; question < 3; ++question) {
    const std::optional<std::uint32_t> hour = WaitForQuestion();
    if (!hour) {
      ADD_FAILURE() << "question " << question + 1 << " of task " << Page().TaskIndex << " was never asked";
      return false;
    }
    if (!Answer(*hour)) {
      ADD_FAILURE() << "setting " << *hour << " o'clock was not praised";
      return false;
    }
  }
  return true;
}

bool KitchenPlayer::WaitForKey(double maxSeconds) {
  return _game.WaitUntil(
      [&] {
        const KitchenPage& page = Page();
        const ClockBird* bird = page.Bird.Get();
        return page.GameMode == GameMode::DragNDrop && bird && bird->Object().ActiveInHierarchy() &&
               bird->Object().LocalScale().x >= 0.999f && page.DraggableObject->Object().ActiveInHierarchy();
      },
      maxSeconds);
}

bool KitchenPlayer::WaitForKeyDemonstration(double maxSeconds) {
  KitchenPage& page = Page();
  if (!_game.WaitUntil([&] { return page.ItemHandHint() != nullptr; }, maxSeconds)) return false;
  return _game.WaitUntil([&] { return page.ItemHandHint() == nullptr; }, maxSeconds);
}

void KitchenPlayer::DragKeyToCurrentLock() {
  KitchenPage& page = Page();
  const Lock* lock = page.ClockLocks[static_cast<std::size_t>(page.IndexCurrentLock)].Get();
  const engine::Vector2 from = ScreenPoint(page.DraggableObject->Object());
  const engine::Vector2 to = ScreenPoint(lock->Object());
  constexpr int kSteps = 20;
  Press(from);
  _game.Frame();
  for (int i = 1; i <= kSteps; ++i) {
    MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / kSteps));
    _game.Frame();
  }
  Release(to);
  _game.Frame();
}

bool KitchenPlayer::WaitForLockOnFloor(std::size_t lock, double maxSeconds) {
  const Lock& target = *Page().ClockLocks[lock];
  return _game.WaitUntil(
      [&] {
        return target.View->SpriteName() == target.Prefix + "5" && target.Shadow->Object().ActiveSelf();
      },
      maxSeconds);
}

}  // namespace hickory::testing
