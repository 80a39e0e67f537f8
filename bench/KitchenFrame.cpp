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

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "bench/FrameSamples.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/KitchenPage.h"

namespace {

constexpr int kZoomFrames = 105;
constexpr double kMaxSecondsToQuestion = 60.0;
constexpr engine::Duration kSpeech{2000};

class Kitchen {
 public:
  Kitchen() : _folder(std::filesystem::temp_directory_path() / ("hickory-bench-kitchen-" + std::to_string(::getpid()))) {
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

  ~Kitchen() {
    _session.reset();
    std::filesystem::remove_all(_folder);
  }

  bool Ready() const { return _session && _page && _renderer; }

  // Until the first question is asked: intros, the first zoom and the task intro played out.
  bool ReachTheClock() {
    const int frames = static_cast<int>(kMaxSecondsToQuestion * 60.0);
    for (int i = 0; i < frames; ++i) {
      _session->Frame();
      if (_page->CurrentQuestion()) return true;
    }
    return false;
  }

  void StartZoomIn() {
    _page->ZoomIn();
    _page->Mouse->SpeakAnimation(kSpeech);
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
};

void ZoomIn(benchmark::State& state, bool draw) {
  Kitchen kitchen;
  if (!kitchen.Ready() || !kitchen.ReachTheClock()) {
    state.SkipWithError("the kitchen did not reach its first question");
    return;
  }
  hickory::bench::SampleFrames(
      state, kZoomFrames, [&] { kitchen.StartZoomIn(); }, [&] { kitchen.Frame(draw); });
}

void BM_KitchenZoomInLogic(benchmark::State& state) { ZoomIn(state, false); }
void BM_KitchenZoomInDrawn(benchmark::State& state) { ZoomIn(state, true); }

}  // namespace

BENCHMARK(BM_KitchenZoomInLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_KitchenZoomInDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
