#include "tests/hickory/Scenarios/VisitSteps.h"

#include <gtest/gtest.h>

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
