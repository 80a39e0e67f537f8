// One headless visit through the play room at range(0) x range(1), played the
// way a child plays it: game selection, the room's three tasks answered by
// turning the minute hand, the pin dragged onto each balloon, the cheese's
// drop, and the pantry with the piece won.
//
//   bench/bench_PlayRoomVisit
//
// Counters: seconds of game time the visit took, and the process's peak
// resident memory during the visit (the kernel's peak count, reset before
// it), in megabytes. Target at 1280 x 720: at most 60 MB.

#include <benchmark/benchmark.h>

#include "bench/VisitPeak.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/PlayRoomPage.h"
#include "tests/hickory/Scenarios/PlayRoomPlayer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Scenario.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::PlayRoomPlayer;

bool Visit(GameHarness& game) {
  PlayRoomPlayer player(game);
  if (!hickory::testing::WaitForPage(game, "SelectGamePage")) return false;
  hickory::testing::TapOn(game, "SelectGamePage", "GameLayout/PlayRoomButton");
  if (!hickory::testing::WaitForPage(game, "PlayRoomPage")) return false;
  for (std::size_t balloon = 0; balloon < player.Page().Balloons.size(); ++balloon) {
    if (!player.PlayBalloon() || !player.WaitForBurst(balloon)) return false;
  }
  return hickory::testing::WaitForPage(game, "PantryPage") && player.Pantry()->DeliveriesCount() == 1;
}

void BM_PlayRoomVisit(benchmark::State& state) {
  hickory::bench::MeasureVisit(state, "SelectGame", Visit, "the visit did not reach the pantry with the play room's piece");
}

}  // namespace

BENCHMARK(BM_PlayRoomVisit)->Args({1280, 720})->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
