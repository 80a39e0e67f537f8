// One headless visit of the whole game, the way a child walks through it:
// the menu, game selection, the kitchen, the pantry with the piece it won,
// the piece dragged to the mouse, the digital-clock game answered, and back
// in the pantry. The kitchen is entered and runs its intro and first
// question; its puzzle is then counted as solved, as the room would, so
// that the run does not depend on answering spoken questions.
//
//   bench/bench_VisitWhole
//
// Counters: seconds of game time the visit took, and the process's peak
// resident memory during the visit (the kernel's peak count, reset before
// it), in megabytes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "bench/ResidentMemory.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/DigitalClock/DigitalClock.h"
#include "hickory/Pages/DigitalClockPage.h"
#include "hickory/Pages/PantryNavigationArgs.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::testing::GameHarness;

constexpr double kPageChange = 1.5;
constexpr double kInTheKitchen = 8.0;

std::string Shown() {
  auto* navigation = tovrin::EntryPointBase::NavigationController;
  auto* page = navigation ? navigation->ActivPage() : nullptr;
  return page ? page->Object().Name() : "";
}

bool WaitFor(GameHarness& game, const std::string& page) {
  const bool shown = game.WaitUntil(
      [&] {
        auto* navigation = tovrin::EntryPointBase::NavigationController;
        auto* active = navigation ? navigation->ActivPage() : nullptr;
        return active && active->Object().Name() == page && active->IsActiv && !navigation->IsNavigationRan();
      },
      30.0);
  if (!shown) std::fprintf(stderr, "waited for %s in vain; %s is shown\n", page.c_str(), Shown().c_str());
  return shown;
}

void TapOn(GameHarness& game, const std::string& page, const std::string& path) {
  engine::SceneObject* object = game.Scene().Find(page)->FindChild(path);
  game.Tap(game.ScreenPointOf(*object));
  game.Seconds(kPageChange);
}

// Taps plus or minus until the display's field reads `wanted`, the short way round.
void StepTo(GameHarness& game, const int& field, int wanted, int size, engine::SceneObject& plus,
            engine::SceneObject& minus) {
  for (int taps = 0; field % size != wanted % size && taps < 80; ++taps) {
    const int ahead = ((wanted - field) % size + size) % size;
    game.Tap(game.ScreenPointOf(ahead <= size / 2 ? plus : minus));
  }
}

bool Visit(GameHarness& game) {
  game.Seconds(kPageChange);
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  TapOn(game, "SelectGamePage", "GameLayout/KitchenButton");
  if (!WaitFor(game, "KitchenPage")) return false;
  game.Seconds(kInTheKitchen);

  auto* navigation = tovrin::EntryPointBase::NavigationController;
  auto* pantry = game.Scene().Find("PantryPage")->GetComponent<tovrin::NavigationControl>();
  navigation->NavitageTo(*pantry, std::any(hickory::PantryNavigationArgs(1)));
  if (!WaitFor(game, "PantryPage")) return false;
  game.Seconds(2.5);

  engine::SceneObject* piece = game.Scene().Find("PantryPage")->FindChild("GameLayout/Stand/Place1_1/Cheese");
  engine::SceneObject* mouse = game.Scene().Find("PantryPage")->FindChild("GameLayout/MouseSpot/Mouse");
  game.Drag(game.ScreenPointOf(*piece) + engine::Vector2{0, 20}, game.ScreenPointOf(*mouse) + engine::Vector2{0, 100}, 20);
  if (!WaitFor(game, "DigitalClockPage")) return false;

  auto& page = *game.Scene().Find("DigitalClockPage")->GetComponent<hickory::DigitalClockPage>();
  hickory::DigitalClock& display = *page.DigitalClock;
  StepTo(game, display.Hours, static_cast<int>(page.Clock->Hours()), 12, display.PlusHours->Object(),
         display.MinusHours->Object());
  StepTo(game, display.Minutes, static_cast<int>(page.Clock->Minutes()), 60, display.PlusMinutes->Object(),
         display.MinusMinutes->Object());
  game.Tap(game.ScreenPointOf(page.SubmitButton->Object()));
  return WaitFor(game, "PantryPage") && Shown() == "PantryPage";
}

// The whole visit on a screen of range(0) x range(1): the pictures are kept
// as finely as that screen shows them (halved once at 1280 x 720, whole at
// 2048 x 1536, the size the art is drawn for).
void BM_WholeVisit(benchmark::State& state) {
  hickory::testing::HarnessOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  double peak = 0.0;
  for (auto _ : state) {
    hickory::bench::ResetPeakResident();
    {
      GameHarness game(options);
      const double started = game.Now();
      if (!Visit(game)) state.SkipWithError("the visit did not come back to the pantry");
      state.counters["game_seconds"] = game.Now() - started;
    }
    peak = std::max(peak, static_cast<double>(hickory::bench::StatusKilobytes("VmHWM")) / 1024.0);
  }
  state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_WholeVisit)
    ->ArgNames({"width", "height"})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({2048, 1536})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
