// One headless visit through the hall at range(0) x range(1), played the way
// a child plays it: game selection, the hall's three tasks answered by
// turning the minute hand, each battery dragged into a slot, the lift's ride,
// and the pantry with the piece won.
//
//   bench/bench_HallVisit
//
// Counters: seconds of game time the visit took, and the process's peak
// resident memory during the visit (the kernel's peak count, reset before
// it), in megabytes. Target at 1280 x 720: at most 60 MB.

#include <benchmark/benchmark.h>

#include "bench/VisitPeak.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Pages/PantryPage.h"
#include "tests/hickory/Scenarios/HallPlayer.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HallPlayer;

bool Visit(GameHarness& game) {
  HallPlayer player(game);
  if (!hickory::testing::WaitForPage(game, "SelectGamePage")) return false;
  hickory::testing::TapOn(game, "SelectGamePage", "GameLayout/HallButton");
  if (!hickory::testing::WaitForPage(game, "HallPage")) return false;
  for (std::size_t slot = 0; slot < player.Page().Batteries.size(); ++slot) {
    if (!player.PlayTaskAndFillSlot(slot)) return false;
  }
  return hickory::testing::WaitForPage(game, "PantryPage") && player.Pantry()->DeliveriesCount() == 1;
}

void BM_HallVisit(benchmark::State& state) {
  hickory::bench::MeasureVisit(state, "SelectGame", Visit, "the visit did not reach the pantry with the hall's piece");
}

}  // namespace

BENCHMARK(BM_HallVisit)->Args({1280, 720})->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
