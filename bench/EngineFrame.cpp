// The cost of one engine frame in a scene the size of a busy game page:
// 2,000 objects in a tree, 300 components with per-frame steps, 100 running
// storyboards and 50 looped timers.
//
//   bench_EngineFrame --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// allocs_per_frame counts heap allocations during the measured frames, after
// a warm-up; the steady state should allocate nothing.
//
// With HICKORY_BENCH_FRAMES=N set, the binary only builds the scene, warms it
// up and runs N frames in RunMeasuredFrames, for instruction counts:
//
//   HICKORY_BENCH_FRAMES=600 valgrind --tool=callgrind --toggle-collect='*RunMeasuredFrames*' bench_EngineFrame

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/EasingFunction/SineEase.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Scene.h"

// --- The scene ----------------------------------------------------------------

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr std::size_t kObjectCount = 2000;
// Roots and the fan-out at each level below them: 10 · (1 + 4 + 28 + 168) = 2,010, cut at 2,000.
constexpr int kRootCount = 10;
constexpr int kFanOut[] = {4, 7, 6};
constexpr int kSteppedComponents = 300;
constexpr int kStoryboards = 100;
constexpr int kTimers = 50;
constexpr int kWarmUpFrames = 120;

// A per-frame step with a little work: sways its object.
class Swayer : public engine::Component {
 public:
  explicit Swayer(float phase) : _phase(phase) {}

 protected:
  void OnUpdate() override {
    _phase += static_cast<float>(Scene().Time().DeltaTime()) * kSpeed;
    Object().SetLocalPosition({std::sin(_phase) * kReach, 0.0f, 0.0f});
  }

 private:
  static constexpr float kSpeed = 2.0f;
  static constexpr float kReach = 0.05f;
  float _phase;
};

class FrameScene {
 public:
  FrameScene() {
    BuildTree();
    AddSwayers();
    AddStoryboards();
    AddTimers();
  }

  engine::Scene& Scene() { return _scene; }
  std::uint64_t Ticks() const { return _ticks; }

 private:
  void BuildTree() {
    std::vector<engine::SceneObject*> level;
    for (int i = 0; i < kRootCount; ++i) level.push_back(&Add(nullptr));
    for (const int fanOut : kFanOut) {
      std::vector<engine::SceneObject*> next;
      for (engine::SceneObject* parent : level) {
        for (int i = 0; i < fanOut && _objects.size() < kObjectCount; ++i) next.push_back(&Add(parent));
      }
      level = std::move(next);
    }
  }

  engine::SceneObject& Add(engine::SceneObject* parent) {
    engine::SceneObject& object = _scene.CreateObject("object " + std::to_string(_objects.size()), parent);
    _objects.push_back(&object);
    return object;
  }

  // Spread over the tree, so some sway whole branches and most sway leaves.
  engine::SceneObject& Spread(int index, int count, int offset) {
    const std::size_t stride = _objects.size() / static_cast<std::size_t>(count);
    return *_objects[(static_cast<std::size_t>(index) * stride + static_cast<std::size_t>(offset)) %
                     _objects.size()];
  }

  void AddSwayers() {
    for (int i = 0; i < kSteppedComponents; ++i) {
      Spread(i, kSteppedComponents, 0).AddComponent<Swayer>(static_cast<float>(i));
    }
  }

  void AddStoryboards() {
    auto curve = std::make_shared<tovrin::SineEase>();
    curve->SetEasingMode(tovrin::EasingMode::EaseInOut);
    for (int i = 0; i < kStoryboards; ++i) {
      engine::SceneObject& object = Spread(i, kStoryboards, 3);
      auto pulse = std::make_shared<tovrin::DoubleAnimation>();
      pulse->From = 1.0f;
      pulse->To = 1.2f;
      pulse->Duration = engine::Duration(400 + 10 * i);
      pulse->AutoReverse = true;
      pulse->RepeatForever = true;
      pulse->SetEasingFunction(curve);
      pulse->Tick.Add([&object](float scale) { object.SetLocalScale({scale, scale, 1.0f}); });

      auto& storyboard = object.AddComponent<tovrin::Storyboard>();
      storyboard.Children.push_back(pulse);
      storyboard.Begin();
    }
  }

  void AddTimers() {
    for (int i = 0; i < kTimers; ++i) {
      auto& timer = Spread(i, kTimers, 5).AddComponent<tovrin::DispatcherTimer>();
      timer.Interval = engine::Duration(100 + 20 * i);
      timer.IsLooped = true;
      timer.Tick.Add([this](tovrin::DispatcherTimer&) { ++_ticks; });
      timer.Begin();
    }
  }

  engine::Scene _scene{1};
  std::vector<engine::SceneObject*> _objects;
  std::uint64_t _ticks = 0;
};

void Frames(FrameScene& world, int count) {
  for (int i = 0; i < count; ++i) world.Scene().Step(kFrameSeconds);
}

// Kept out of line so that an instruction counter can collect exactly these frames.
[[gnu::noinline]] void RunMeasuredFrames(FrameScene& world, int count) { Frames(world, count); }

void SceneStep(benchmark::State& state) {
  FrameScene world;
  Frames(world, kWarmUpFrames);

  const std::uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) world.Scene().Step(kFrameSeconds);
  const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;

  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["timer_ticks"] = static_cast<double>(world.Ticks());
}
BENCHMARK(SceneStep)->Unit(benchmark::kMicrosecond);

int RunFixedFrames(const char* frames) {
  const int count = std::atoi(frames);
  if (count <= 0) {
    std::fprintf(stderr, "HICKORY_BENCH_FRAMES must be a positive number of frames\n");
    return 2;
  }
  const std::uint64_t allocationsAtStart = bench::AllocationCount();
  FrameScene world;
  Frames(world, kWarmUpFrames);
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  RunMeasuredFrames(world, count);
  const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
  // The building count shows that the counter sees allocations at all.
  std::printf("building and warm-up: %llu allocations; %d frames: %llu allocations, %llu timer ticks\n",
              static_cast<unsigned long long>(allocationsBefore - allocationsAtStart), count,
              static_cast<unsigned long long>(allocations), static_cast<unsigned long long>(world.Ticks()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* frames = std::getenv("HICKORY_BENCH_FRAMES")) return RunFixedFrames(frames);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
