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

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "TovrinLib/Core/Popup/TextPopUpBase.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "bench/AllocationCounter.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Pages/KitchenPage.h"

namespace {

constexpr int kSlideFrames = 37;
constexpr double kMaxSecondsToQuestion = 60.0;
constexpr int kSettleFrames = 10;

class KitchenWithPopUp {
 public:
  KitchenWithPopUp()
      : _folder(std::filesystem::temp_directory_path() / ("hickory-bench-popup-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_folder);
    hickory::TimeGamePageBase::NeedHeloIntro = true;
    hickory::app::CommandLine line;
    line.headless = true;
    line.noSplash = true;
    line.page = "kitchen";
    line.seed = 1;
    line.dataDir = _folder;
    _session = hickory::app::GameSession::Open(line);
    if (!_session) return;
    _page = _session->Scene().FindComponent<hickory::KitchenPage>(true);
    _renderer = _session->Scene().Service<engine::Renderer>();
  }

  ~KitchenWithPopUp() {
    _session.reset();
    std::filesystem::remove_all(_folder);
  }

  bool Ready() const { return _session && _page && _renderer; }

  bool ReachTheClock() {
    const int frames = static_cast<int>(kMaxSecondsToQuestion * 60.0);
    for (int i = 0; i < frames; ++i) {
      _session->Frame();
      if (_page->CurrentQuestion()) return true;
    }
    return false;
  }

  // Opens the pop-up and runs the frame in which it is made: at its end the
  // slide begins, and the next frame moves it.
  bool Open() {
    tovrin::TextPopUpBase* popUp = _page->CreatePopUp();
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
    if (tovrin::TextPopUpBase* popUp = _popUp.Get()) _session->Scene().Destroy(popUp->Object());
    _page->PopUps.clear();
    for (int i = 0; i < kSettleFrames; ++i) Frame(false);
  }

  void Frame(bool draw) {
    _session->Frame();
    if (draw) _renderer->Finish();
  }

 private:
  std::filesystem::path _folder;
  std::unique_ptr<hickory::app::GameSession> _session;
  hickory::KitchenPage* _page = nullptr;
  engine::Renderer* _renderer = nullptr;
  engine::Ref<tovrin::TextPopUpBase> _popUp;
};

void Slide(benchmark::State& state, bool draw) {
  KitchenWithPopUp kitchen;
  if (!kitchen.Ready() || !kitchen.ReachTheClock()) {
    state.SkipWithError("the kitchen did not reach its first question");
    return;
  }
  std::vector<double> frames;
  std::uint64_t firstAllocations = 0;
  std::uint64_t slideAllocations = 0;
  std::uint64_t kitchenAllocations = 0;
  std::uint64_t counted = 0;
  std::uint64_t slides = 0;
  for (auto _ : state) {
    // The kitchen alone, for as many frames, as the baseline.
    const std::uint64_t kitchenStart = bench::AllocationCount();
    for (int i = 1; i < kSlideFrames; ++i) kitchen.Frame(draw);
    kitchenAllocations += bench::AllocationCount() - kitchenStart;

    if (!kitchen.Open()) {
      state.SkipWithError("the kitchen has no text pop-up template");
      return;
    }
    std::uint64_t slideStart = bench::AllocationCount();
    for (int i = 0; i < kSlideFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      kitchen.Frame(draw);
      frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      if (i == 0) {
        firstAllocations += bench::AllocationCount() - slideStart;
        slideStart = bench::AllocationCount();
      }
    }
    slideAllocations += bench::AllocationCount() - slideStart;
    counted += kSlideFrames - 1;
    ++slides;
    state.PauseTiming();
    kitchen.Remove();
    state.ResumeTiming();
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["p90_us"] = frames[frames.size() * 9 / 10];
  state.counters["worst_us"] = frames.back();
  state.counters["first_frame_allocs"] = static_cast<double>(firstAllocations) / static_cast<double>(slides);
  state.counters["allocs_per_frame"] = static_cast<double>(slideAllocations) / static_cast<double>(counted);
  state.counters["kitchen_allocs_per_frame"] = static_cast<double>(kitchenAllocations) / static_cast<double>(counted);
}

void BM_PopUpSlideLogic(benchmark::State& state) { Slide(state, false); }
void BM_PopUpSlideDrawn(benchmark::State& state) { Slide(state, true); }

}  // namespace

BENCHMARK(BM_PopUpSlideLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_PopUpSlideDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
