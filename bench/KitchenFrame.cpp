// The frame cost in the kitchen while the room zooms in on the clock and the
// mouse speaks: the real game headless at 1280x720, taken to its first
// question, then zoomed in again and again (the 1 s pause and the 0.75 s
// zoom, 105 frames) with the mouse speaking all through.
//
//   bench/bench_KitchenFrame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_KitchenZoomInLogic runs the frames only (the scene's logic, the toolkit's
// walks and the draw list, without drawing: the headless renderer draws only
// when asked); BM_KitchenZoomInDrawn has the software renderer draw every
// frame as well. One iteration is one zoom-in. Counters, in microseconds over
// the zoom-in's frames: median_us, p90_us, worst_us.
// Targets: logic at most 100 us median; logic and drawing at most 8 ms median.

#include <benchmark/benchmark.h>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "bench/FrameSamples.h"
#include "bench/RoomSession.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/KitchenPage.h"

namespace {

constexpr int kZoomFrames = 105;
constexpr engine::Duration kSpeech{2000};

void ZoomIn(benchmark::State& state, bool draw) {
  hickory::bench::RoomSession<hickory::KitchenPage> kitchen("kitchen");
  if (!kitchen.Ready() || !kitchen.ReachTheClock()) {
    state.SkipWithError("the kitchen did not reach its first question");
    return;
  }
  auto startZoomIn = [&] {
    kitchen.Room().ZoomIn();
    kitchen.Room().Mouse->SpeakAnimation(kSpeech);
  };
  hickory::bench::SampleFrames(state, kZoomFrames, startZoomIn, [&] { kitchen.Frame(draw); });
}

void BM_KitchenZoomInLogic(benchmark::State& state) { ZoomIn(state, false); }
void BM_KitchenZoomInDrawn(benchmark::State& state) { ZoomIn(state, true); }

}  // namespace

BENCHMARK(BM_KitchenZoomInLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_KitchenZoomInDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
