// The cost of the mouse in a frame: the assembled mouse from the packed art,
// speaking without a break (a new 3 s line every 3 s, as a room's voice
// lines follow each other), idling with its blinks and tail or ear movements
// at a brisk pace, and clapping now and then. Logic only (nothing is drawn),
// and the same with the software renderer drawing it at 1280 x 720.
//
//   bench_MouseFrame --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// allocs_per_frame counts heap allocations during the measured frames: the
// animations that start allocate their timer and frame list, the frames in
// between nothing.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/Mouse.h"
#include "hickory/Scene/MouseTemplate.h"
#include "toolkit/Root.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWarmUpFrames = 240;
constexpr std::uint64_t kFramesPerLine = 180;
constexpr std::uint64_t kFramesPerClap = 400;

class SpeakingMouse {
 public:
  explicit SpeakingMouse(bool drawing) : _drawing(drawing) {
    _scene.SetService<engine::Resources>(&_resources);
    engine::BackendOptions options;
    options.width = 1280;
    options.height = 720;
    _backend.Open(_scene, options);
    _backend.SetDrawing(drawing);
    toolkit::Root& root = toolkit::Root::Create(_scene);
    _mouse = &hickory::MouseTemplate::Build(_scene, root.Object());
    _mouse->Object().SetLocalScale({0.8f, 0.8f, 1.0f});
    _mouse->SetBlinkingPeriod(1.0f);
    _mouse->SetRegularAnimationPeriod(1.5f);
    _mouse->StartRegularAnimations();
  }
  ~SpeakingMouse() { _backend.Close(_scene); }

  void Frame() {
    if (_frame % kFramesPerLine == 0) _mouse->SpeakAnimation(3000ms);
    if (_frame % kFramesPerClap == 0) _mouse->ApplauseAnimation();
    ++_frame;
    _backend.BeginFrame(_scene);
    _scene.Step(_backend.FrameSeconds());
    _backend.EndFrame(_scene);
    // Renderers may queue the batches; the frame is drawn once they finish.
    if (_drawing) _scene.Service<engine::Renderer>()->Finish();
  }

 private:
  engine::Resources _resources{std::filesystem::path(HICKORY_SOURCE_DIR) / "assets"};
  engine::Scene _scene{1};
  engine::headless::HeadlessBackend _backend;
  hickory::Mouse* _mouse = nullptr;
  bool _drawing;
  std::uint64_t _frame = 0;
};

void Measure(benchmark::State& state, bool drawing) {
  SpeakingMouse mouse(drawing);
  for (int i = 0; i < kWarmUpFrames; ++i) mouse.Frame();

  const std::uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) mouse.Frame();
  const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void MouseLogic(benchmark::State& state) { Measure(state, false); }
void MouseDrawn(benchmark::State& state) { Measure(state, true); }

BENCHMARK(MouseLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(MouseDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
