// The cost of keyframe animation in a frame: 200 animated figures, each an
// Animator with a three-state controller whose clips move, turn and scale two
// children, step their sprite names, fade their colour and call an event
// handler twice a turn; a trigger moves every figure on once a second.
//
//   bench_AnimatorFrame --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// allocs_per_frame counts heap allocations during the measured frames, after
// a warm-up that has entered every state; the steady state allocates nothing.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/AnimatableSprite.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Scene.h"

// --- The scene ----------------------------------------------------------------

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFigures = 200;
constexpr int kWarmUpFrames = 240;
constexpr int kFramesPerTrigger = 60;

// Keeps what a sprite widget would: the name (short enough to stay inline), depth and colour.
class SpriteSink : public engine::Component, public engine::AnimatableSprite {
 public:
  void SetAnimatedSpriteName(const std::string& name) override { _name = name; }
  void SetAnimatedDepth(float depth) override { _depth = static_cast<int>(depth); }
  void SetAnimatedColor(engine::Color color) override { _color = color; }

 private:
  std::string _name;
  int _depth = 0;
  engine::Color _color;
};

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float seconds, float reach) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->AddPositionKey("Body", 0.0f, {0, 0, 0})
      .AddPositionKey("Body", seconds / 2, {reach, reach / 2, 0})
      .AddPositionKey("Body", seconds, {0, 0, 0});
  clip->AddRotationKey("Body/Tail", 0.0f, {0, 0, 0}).AddRotationKey("Body/Tail", seconds, {0, 0, 360});
  clip->AddScaleKey("Body", 0.0f, {1, 1, 1}).AddScaleKey("Body", seconds, {1.2f, 1.2f, 1});
  for (int frame = 0; frame < 4; ++frame) {
    clip->AddSpriteKey("Body/Tail", seconds * static_cast<float>(frame) / 4, "tail" + std::to_string(frame + 1));
  }
  clip->AddColorKey("Body/Tail", 0.0f, engine::Color::White())
      .AddColorKey("Body/Tail", seconds, {1, 1, 1, 0.5f});
  clip->AddDepthKey("Body/Tail", 0.0f, 5.0f).AddDepthKey("Body/Tail", seconds, 9.0f);
  clip->AddEvent(seconds / 4, "Beat").AddEvent(seconds * 3 / 4, "Beat");
  return clip;
}

std::shared_ptr<const engine::AnimatorController> Controller() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", Clip("idle", 1.0f, 0.1f), true).OnTrigger("Go", "Press");
  controller->AddState("Press", Clip("press", 0.4f, 0.3f)).OnEnd("Hold");
  controller->AddState("Hold", Clip("hold", 0.6f, 0.2f), true).OnTrigger("Go", "Idle");
  return controller;
}

class Figures {
 public:
  Figures() {
    const auto controller = Controller();
    for (int i = 0; i < kFigures; ++i) {
      engine::SceneObject& figure = _scene.CreateObject("figure " + std::to_string(i));
      engine::SceneObject& body = _scene.CreateObject("Body", &figure);
      engine::SceneObject& tail = _scene.CreateObject("Tail", &body);
      tail.AddComponent<SpriteSink>();
      auto& animator = figure.AddComponent<engine::Animator>(controller);
      animator.AddEventHandler("Beat", animator, [this] { ++_beats; });
      _animators.push_back(&animator);
    }
  }

  void Frame() {
    if (++_frame % kFramesPerTrigger == 0) {
      for (engine::Animator* animator : _animators) animator->SetTrigger("Go");
    }
    _scene.Step(kFrameSeconds);
  }

  std::uint64_t Beats() const { return _beats; }

 private:
  engine::Scene _scene{1};
  std::vector<engine::Animator*> _animators;
  std::uint64_t _frame = 0;
  std::uint64_t _beats = 0;
};

void AnimatorStep(benchmark::State& state) {
  Figures figures;
  for (int i = 0; i < kWarmUpFrames; ++i) figures.Frame();

  const std::uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) figures.Frame();
  const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;

  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["beats"] = static_cast<double>(figures.Beats());
}
BENCHMARK(AnimatorStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
