#include "tests/hickory/Scenarios/VisitSteps.h"

#include <gtest/gtest.h>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Scene.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/DigitalClock/DigitalClock.h"
#include "hickory/Pages/DigitalClockPage.h"

namespace hickory::testing {

namespace {

constexpr int kTapLimit = 80;

// Taps `plus` or `minus` until `shown()` reads `wanted`, the short way round a dial of `size`.
template <typename Read>
void StepTo(GameHarness& game, Read shown, int wanted, int size, engine::SceneObject& plus,
            engine::SceneObject& minus) {
  for (int taps = 0; shown() != wanted && taps < kTapLimit; ++taps) {
    const int ahead = ((wanted - shown()) % size + size) % size;
    game.Tap(game.ScreenPointOf(ahead <= size / 2 ? plus : minus));
  }
  EXPECT_EQ(shown(), wanted);
}

}  // namespace

std::string ShownPage() {
  tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController;
  tovrin::NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
  return page ? page->Object().Name() : "";
}

engine::SceneObject* On(GameHarness& game, const std::string& page, const std::string& path) {
  engine::SceneObject* object = game.Scene().Find(page);
  EXPECT_NE(object, nullptr) << page;
  engine::SceneObject* child = object ? object->FindChild(path) : nullptr;
  EXPECT_NE(child, nullptr) << page << "/" << path;
  return child;
}

void TapOn(GameHarness& game, const std::string& page, const std::string& path) {
  engine::SceneObject* object = On(game, page, path);
  if (!object) return;
  game.Tap(game.ScreenPointOf(*object));
  game.Seconds(kPageChange);
}

bool WaitForPage(GameHarness& game, const std::string& page, double maxSeconds) {
  const bool shown = game.WaitUntil(
      [&] {
        tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController;
        tovrin::NavigationControl* active = navigation ? navigation->ActivPage() : nullptr;
        return active && active->Object().Name() == page && active->IsActiv && !navigation->IsNavigationRan();
      },
      maxSeconds);
  game.Frames(2);
  return shown;
}

void AnswerDigitalClock(GameHarness& game, DigitalClockPage& page) {
  ASSERT_TRUE(page.Clock && page.DigitalClock);
  // What the child reads off the hands.
  const int hours = static_cast<int>(page.Clock->Hours());
  const int minutes = static_cast<int>(page.Clock->Minutes());
  hickory::DigitalClock& display = *page.DigitalClock;
  StepTo(game, [&] { return display.Hours % 12; }, hours % 12, 12, display.PlusHours->Object(),
         display.MinusHours->Object());
  StepTo(game, [&] { return display.Minutes; }, minutes, 60, display.PlusMinutes->Object(),
         display.MinusMinutes->Object());
  game.Tap(game.ScreenPointOf(page.SubmitButton->Object()));
}

void DragCheeseToMouse(GameHarness& game, const std::string& place) {
  engine::SceneObject* piece = On(game, "PantryPage", "GameLayout/Stand/" + place + "/Cheese");
  engine::SceneObject* mouse = On(game, "PantryPage", "GameLayout/MouseSpot/Mouse");
  if (!piece || !mouse) return;
  // A finger on the cheese itself, above its bottom edge, and onto the mouse's belly.
  const engine::Vector2 from = game.ScreenPointOf(*piece) + engine::Vector2{0.0f, 20.0f};
  const engine::Vector2 to = game.ScreenPointOf(*mouse) + engine::Vector2{0.0f, 100.0f};
  game.Drag(from, to, 20);
}

}  // namespace hickory::testing
