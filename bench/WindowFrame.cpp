// Whether the software window keeps 60 frames a second on large screens
// while the frame changes all over: the real game headless in the kitchen,
// taken to its first question, then zoomed in again and again with the mouse
// speaking (as bench_KitchenFrame does), each frame run, drawn whole (the
// most a changing frame costs: the window draws less where less moved) and
// copied into a window's pixels as the windowed software path does (red and
// blue swapped, rows of a window surface's pitch).
//
//   bench/bench_WindowFrame --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
//
// One iteration is one zoom-in of 105 frames. Counters: median_us, p90_us,
// worst_us of its frames, and fps, the frames a second it could show
// (frames over the time they took). Target: fps at least 60 at 2560x1440 and
// 3840x2160, p90_us below 16667.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/FrameSamples.h"
#include "bench/RoomSession.h"
#include "engine/SoftwareRenderer.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/KitchenPage.h"

namespace {

constexpr int kZoomFrames = 105;
constexpr engine::Duration kSpeech{2000};
// A window surface's rows are often longer than its pixels.
constexpr int kPitchSlack = 64;

void BM_KitchenZoomInWindow(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  hickory::bench::RoomSession<hickory::KitchenPage> room("kitchen", width, height);
  auto* software = room.Ready() ? dynamic_cast<engine::SoftwareRenderer*>(&room.Renderer()) : nullptr;
  if (!software || software->OutputWidth() != width || software->OutputHeight() != height) {
    state.SkipWithError("no software frame of that size");
    return;
  }
  if (!room.ReachTheClock()) {
    state.SkipWithError("the kitchen did not reach its first question");
    return;
  }
  const int pitch = width * 4 + kPitchSlack;
  std::vector<std::uint8_t> window(static_cast<std::size_t>(pitch) * height);
  const engine::SoftwareRenderer::Target target{window.data(), pitch, engine::SoftwareRenderer::ChannelOrder::Bgra};

  auto startZoomIn = [&] {
    room.Room().ZoomIn();
    room.Room().Mouse->SpeakAnimation(kSpeech);
  };
  const auto begun = std::chrono::steady_clock::now();
  hickory::bench::SampleFrames(state, kZoomFrames, startZoomIn, [&] {
    room.Frame(false);
    software->FinishInto(target);
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  if (seconds > 0.0) {
    state.counters["fps"] = static_cast<double>(state.iterations()) * kZoomFrames / seconds;
  }
}

}  // namespace

BENCHMARK(BM_KitchenZoomInWindow)
    ->Args({1280, 720})
    ->Args({2560, 1440})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

BENCHMARK_MAIN();
