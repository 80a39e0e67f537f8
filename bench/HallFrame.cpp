// The frame cost in the hall while the lift rises: the real game headless at
// 1280x720, taken to the hall's first question, then the lift's ride played
// again and again (its 2.4 s clip, 144 frames) with the mouse applauding and
// wagging its tail, as after the last battery.
//
//   bench/bench_HallFrame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_HallLiftRiseLogic runs the frames only (the scene's logic, the toolkit's
// walks and the draw list, without drawing); BM_HallLiftRiseDrawn has the
// software renderer draw every frame as well. One iteration is one ride.
// Counters, in microseconds over the ride's frames: median_us, p90_us, worst_us.
// Target: logic at most 100 us median.

#include <benchmark/benchmark.h>

#include "bench/FrameSamples.h"
#include "bench/RoomSession.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/Hall/Elevator.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Scene/HallScene.h"

namespace {

constexpr int kRideFrames = static_cast<int>(hickory::HallScene::kRideSeconds * 60.0f);

// The lift down again, then its ride with the mouse cheering, as after the
// last battery; the ride's end (naming the cheese, the way to the pantry) is left out.
void StartRide(hickory::HallPage& hall) {
  hall.Elevator->Init();
  hall.FinalAnimation({});
  hall.Mouse->ApplauseAnimation();
  hall.Mouse->TailAnimation();
}

void Ride(benchmark::State& state, bool draw) {
  hickory::bench::RoomSession<hickory::HallPage> hall("hall");
  if (!hall.Ready() || !hall.ReachTheClock()) {
    state.SkipWithError("the hall did not reach its first question");
    return;
  }
  hickory::bench::SampleFrames(
      state, kRideFrames, [&] { StartRide(hall.Room()); }, [&] { hall.Frame(draw); });
}

void BM_HallLiftRiseLogic(benchmark::State& state) { Ride(state, false); }
void BM_HallLiftRiseDrawn(benchmark::State& state) { Ride(state, true); }

}  // namespace

BENCHMARK(BM_HallLiftRiseLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_HallLiftRiseDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
