// One headless visit through the safe room at 1280 x 720, played the way a
// child plays it: game selection, the room's three tasks answered by turning
// the minute hand, each coin dragged from its open safe into the machine,
// the machine's drop, and the pantry with the piece won.
//
//   bench/bench_SafeVisit
//
// Counters: seconds of game time the visit took, and the process's peak
// resident memory during the visit (the kernel's peak count, reset before
// it), in megabytes. Target: at most 60 MB.

#include <benchmark/benchmark.h>

#include "bench/VisitPeak.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/SafePage.h"
#include "tests/support/GameHarness.h"
#include "tests/hickory/Scenarios/SafePlayer.h"
#include "tests/support/Scenario.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::SafePlayer;

bool Visit(GameHarness& game) {
  SafePlayer player(game);
  if (!hickory::testing::WaitForPage(game, "SelectGamePage")) return false;
  hickory::testing::TapOn(game, "SelectGamePage", "GameLayout/SafeRoomButton");
  if (!hickory::testing::WaitForPage(game, "SafeRoomPage")) return false;
  for (std::size_t safe = 0; safe < player.Page().Safes.size(); ++safe) {
    if (!player.PlaySafe()) return false;
  }
  return hickory::testing::WaitForPage(game, "PantryPage") && player.Pantry()->DeliveriesCount() == 1;
}

void BM_SafeVisit(benchmark::State& state) {
  hickory::bench::MeasureVisit(state, "SelectGame", Visit, "the visit did not reach the pantry with the safe room's piece");
}

}  // namespace

BENCHMARK(BM_SafeVisit)->Args({1280, 720})->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
