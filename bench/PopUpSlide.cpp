// The frame cost while a text pop-up slides in over the kitchen: the real
// game headless at 1280x720, taken to its first question; then a text pop-up
// with a title, a message and three buttons is opened over the page, again
// and again, and its 0.6 s slide is measured: the 37 frames from the first
// that moves it to the one in which its storyboard completes and goes.
//
//   bench/bench_PopUpSlide --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_PopUpSlideLogic runs the frames only (the scene's logic, the toolkit's
// walks and the draw list, without drawing); BM_PopUpSlideDrawn has the
// software renderer draw every frame as well. One iteration is one slide.
// Counters: median_us, p90_us, worst_us over the slide's frames;
// first_frame_allocs, the heap allocations of the first of them, in which the
// pop-up's widgets start and its texts are laid out and drawn once;
// allocs_per_frame, those of the other 36 divided by their number; and
// kitchen_allocs_per_frame, the same for as many frames of the kitchen alone
// (the pop-up's own share is the difference).
// Targets: logic at most 100 us median; no heap allocation per frame once the
// slide has started.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "TovrinLib/Core/Popup/TextPopUpBase.h"
#include "bench/AllocationCounter.h"
#include "bench/FrameSamples.h"
#include "bench/RoomSession.h"
#include "engine/Scene.h"
#include "hickory/Pages/KitchenPage.h"

namespace {

constexpr int kSlideFrames = 37;
constexpr int kSettleFrames = 10;

class KitchenWithPopUp {
 public:
  KitchenWithPopUp() : _room("kitchen") {}

  bool Ready() const { return _room.Ready(); }
  bool ReachTheClock() { return _room.ReachTheClock(); }

  // Opens the pop-up and runs the frame in which it is made: at its end the
  // slide begins, and the next frame moves it.
  bool Open() {
    tovrin::TextPopUpBase* popUp = _room.Room().CreatePopUp();
    if (!popUp) return false;
    popUp->SetTitle("Hello!");
    popUp->SetMessage("Hickory has hidden a piece of cheese somewhere in the house. Shall we look for it?");
    popUp->SetButtonsCount(3, true);
    _popUp = popUp;
    Frame(false);
    return true;
  }

  // Removes the pop-up at once, as going home does, and lets the kitchen settle.
  void Remove() {
    if (tovrin::TextPopUpBase* popUp = _popUp.Get()) popUp->Scene().Destroy(popUp->Object());
    _room.Room().PopUps.clear();
    for (int i = 0; i < kSettleFrames; ++i) Frame(false);
  }

  void Frame(bool draw) { _room.Frame(draw); }

 private:
  hickory::bench::RoomSession<hickory::KitchenPage> _room;
  engine::Ref<tovrin::TextPopUpBase> _popUp;
};

void Slide(benchmark::State& state, bool draw) {
  KitchenWithPopUp kitchen;
  if (!kitchen.Ready() || !kitchen.ReachTheClock()) {
    state.SkipWithError("the kitchen did not reach its first question");
    return;
  }
  std::uint64_t firstAllocations = 0, slideAllocations = 0, kitchenAllocations = 0;
  std::uint64_t slides = 0;
  int frame = 0;
  bool opened = true;
  auto open = [&] {
    kitchen.Remove();
    // The kitchen alone, for as many frames as are counted of the slide, as the baseline.
    const std::uint64_t start = bench::AllocationCount();
    for (int i = 1; i < kSlideFrames; ++i) kitchen.Frame(draw);
    kitchenAllocations += bench::AllocationCount() - start;
    opened = opened && kitchen.Open();
    frame = 0;
    ++slides;
  };
  auto step = [&] {
    const std::uint64_t start = bench::AllocationCount();
    kitchen.Frame(draw);
    (frame++ == 0 ? firstAllocations : slideAllocations) += bench::AllocationCount() - start;
  };
  hickory::bench::SampleFrames(state, kSlideFrames, open, step);
  if (!opened) {
    state.SkipWithError("the kitchen has no text pop-up template");
    return;
  }
  const auto counted = static_cast<double>(slides * (kSlideFrames - 1));
  state.counters["first_frame_allocs"] = static_cast<double>(firstAllocations) / static_cast<double>(slides);
  state.counters["allocs_per_frame"] = static_cast<double>(slideAllocations) / counted;
  state.counters["kitchen_allocs_per_frame"] = static_cast<double>(kitchenAllocations) / counted;
}

void BM_PopUpSlideLogic(benchmark::State& state) { Slide(state, false); }
void BM_PopUpSlideDrawn(benchmark::State& state) { Slide(state, true); }

}  // namespace

BENCHMARK(BM_PopUpSlideLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_PopUpSlideDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
