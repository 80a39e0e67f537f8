// The cost of a frame while an item strip of 20 cards glides to its place
// after a swipe (0.4 s, quartic ease-out), with its border springs checked at
// every fixed step. Each glide that ends is followed by a new swipe, made
// outside the measured time.
//
//   bench_StripGlide --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// allocs_per_frame counts heap allocations in the measured frames only: the
// swipe that starts a glide builds its animation, the frames do not.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "TovrinLib/Toolkit/Strip/StripItem.h"
#include "TovrinLib/Toolkit/Strip/StripManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "toolkit/Root.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kItems = 20;
constexpr float kSwipePixels = 25.0f;
constexpr int kSwipeReports = 4;

class GlidingStrip {
 public:
  GlidingStrip() {
    _scene.Platform().SetScreen(1280, 720);
    toolkit::Root::Create(_scene);
    _physics.Install(_scene);
    engine::SceneObject& holder = _scene.CreateObject("Strip Manager");
    holder.SetActive(false);
    engine::SceneObject& strip = _scene.CreateObject("Strip", &holder);
    strip.AddComponent<engine::Rigidbody2D>();
    for (int i = 0; i < kItems; ++i) {
      engine::SceneObject& card = _scene.CreateObject("Card " + std::to_string(i), &strip);
      card.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 1.0f});
      _items.push_back(&card.AddComponent<tovrin::StripItem>());
    }
    auto& left = _scene.CreateObject("Left", &holder).AddComponent<engine::SpringJoint2D>();
    auto& right = _scene.CreateObject("Right", &holder).AddComponent<engine::SpringJoint2D>();
    right.Object().SetLocalPosition({-0.8f * (kItems - 1), 0.0f, 0.0f});
    left.SetEnabled(false);
    right.SetEnabled(false);
    _manager = &holder.AddComponent<tovrin::StripManager>();
    _manager->Strip = strip;
    _manager->LeftSpring = left;
    _manager->RightSpring = right;
    _manager->AutoCorrectingPoint = _scene.CreateObject("Point", &holder);
    _manager->ScaleCoeffForDrag = 360.0f;
    // One swipe moves one card on: 0.02 x 36 x (16:9 against 16:10) = 0.8.
    _manager->DragFactorForOnePosition = 36.0f;
    holder.SetActive(true);
    _manager->Redraw();
  }

  bool Gliding() const { return _manager->IsGliding(); }

  // Swipes one card on, towards the far end and back.
  void Swipe() {
    const float dx = _towardsEnd ? -kSwipePixels : kSwipePixels;
    tovrin::StripItem* item = _items[static_cast<std::size_t>(_position)];
    _scene.Input().SetMouseButton(true);
    item->OnPress(true);
    for (int i = 0; i < kSwipeReports; ++i) item->OnDrag({dx, 0.0f});
    _scene.Input().SetMouseButton(false);
    item->OnPress(false);
    _position += _towardsEnd ? 1 : -1;
    if (_position == kItems - 1 || _position == 0) _towardsEnd = !_towardsEnd;
  }

  void Frame() { _scene.Step(kFrameSeconds); }

 private:
  engine::Scene _scene{1};
  engine::Physics2D _physics;
  tovrin::StripManager* _manager = nullptr;
  std::vector<tovrin::StripItem*> _items;
  int _position = 0;
  bool _towardsEnd = true;
};

void StripGlideFrame(benchmark::State& state) {
  GlidingStrip strip;
  std::uint64_t allocations = 0;
  std::uint64_t glides = 0;
  for (auto _ : state) {
    if (!strip.Gliding()) {
      state.PauseTiming();
      strip.Swipe();
      ++glides;
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    strip.Frame();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["glides"] = static_cast<double>(glides);
}
BENCHMARK(StripGlideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
