// The frame cost in the kitchen, and in the play room, while the room zooms
// in on the clock and the mouse speaks: the real game headless at 1280x720,
// taken to its first question, then zoomed in again and again (the 1 s pause
// and the 0.75 s zoom, 105 frames) with the mouse speaking all through.
//
//   bench/bench_KitchenFrame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_<Room>ZoomInLogic runs the frames only (the scene's logic, the toolkit's
// walks and the draw list, without drawing: the headless renderer draws only
// when asked); BM_<Room>ZoomInDrawn has the software renderer draw every
// frame as well. One iteration is one zoom-in. Counters, in microseconds over
// the zoom-in's frames: median_us, p90_us, worst_us.
// Targets: logic at most 100 us median; logic and drawing at most 8 ms median.

#include <benchmark/benchmark.h>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "bench/FrameSamples.h"
#include "bench/RoomSession.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/KitchenPage.h"
#include "hickory/Pages/PlayRoomPage.h"

namespace {

constexpr int kZoomFrames = 105;
constexpr engine::Duration kSpeech{2000};

template <typename RoomPage>
void ZoomIn(benchmark::State& state, const char* page, bool draw) {
  hickory::bench::RoomSession<RoomPage> room(page);
  if (!room.Ready() || !room.ReachTheClock()) {
    state.SkipWithError("the room did not reach its first question");
    return;
  }
  auto startZoomIn = [&] {
    room.Room().ZoomIn();
    room.Room().Mouse->SpeakAnimation(kSpeech);
  };
  hickory::bench::SampleFrames(state, kZoomFrames, startZoomIn, [&] { room.Frame(draw); });
}

void BM_KitchenZoomInLogic(benchmark::State& state) { ZoomIn<hickory::KitchenPage>(state, "kitchen", false); }
void BM_KitchenZoomInDrawn(benchmark::State& state) { ZoomIn<hickory::KitchenPage>(state, "kitchen", true); }
void BM_PlayRoomZoomInLogic(benchmark::State& state) { ZoomIn<hickory::PlayRoomPage>(state, "PlayRoom", false); }
void BM_PlayRoomZoomInDrawn(benchmark::State& state) { ZoomIn<hickory::PlayRoomPage>(state, "PlayRoom", true); }

}  // namespace

BENCHMARK(BM_KitchenZoomInLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_KitchenZoomInDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_PlayRoomZoomInLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_PlayRoomZoomInDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
