// The frame cost in the safe room while the room zooms in on a safe's clock
// and the mouse speaks: the real game headless at 1280x720, taken to its
// first question, then zoomed in again and again (the 1 s pause and the
// 0.75 s zoom, 105 frames).
//
//   bench/bench_SafeFrame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_SafeZoomInLogic runs the frames only (the scene's logic, the toolkit's
// walks and the draw list, without drawing). One iteration is one zoom-in.
// Counters, in microseconds over the zoom-in's frames: median_us, p90_us,
// worst_us. Target: at most 100 us median.

#include <benchmark/benchmark.h>

#include "bench/FrameSamples.h"
#include "bench/RoomSession.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/SafePage.h"

namespace {

constexpr int kZoomFrames = 105;
constexpr engine::Duration kSpeech{2000};

void BM_SafeZoomInLogic(benchmark::State& state) {
  hickory::bench::RoomSession<hickory::SafePage> room("SafeRoom");
  if (!room.Ready() || !room.ReachTheClock()) {
    state.SkipWithError("the safe room did not reach its first question");
    return;
  }
  hickory::SafePage& page = room.Room();
  hickory::bench::SampleFrames(
      state, kZoomFrames,
      [&] {
        page.ZoomIn();
        page.Mouse->SpeakAnimation(kSpeech);
      },
      [&] { room.Frame(false); });
}

}  // namespace

BENCHMARK(BM_SafeZoomInLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
