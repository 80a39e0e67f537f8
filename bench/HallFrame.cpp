// The frame cost in the hall while the lift rises: the real game headless at
// 1280x720, taken to the hall's first question, then the lift's ride played
// again and again (its 2.4 s clip, 144 frames) with the mouse applauding and
// wagging its tail, as after the last battery.
//
//   bench/bench_HallFrame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_HallLiftRiseLogic runs the frames only (the scene's logic, the toolkit's
// walks and the draw list, without drawing); BM_HallLiftRiseDrawn has the
// software renderer draw every frame as well. One iteration is one ride.
// Counters, in microseconds over the ride's frames: median_us, p90_us, worst_us.
// Target: logic at most 100 us median.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "bench/FrameSamples.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/Hall/Elevator.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Scene/HallScene.h"

namespace {

constexpr int kRideFrames = static_cast<int>(hickory::HallScene::kRideSeconds * 60.0f);
constexpr double kMaxSecondsToQuestion = 60.0;

class Hall {
 public:
  Hall() : _folder(std::filesystem::temp_directory_path() / ("hickory-bench-hall-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_folder);
    hickory::TimeGamePageBase::NeedHeloIntro = true;
    hickory::app::CommandLine line;
    line.headless = true;
    line.noSplash = true;
    line.page = "hall";
    line.seed = 1;
    line.dataDir = _folder;
    _session = hickory::app::GameSession::Open(line);
    if (!_session) return;
    _page = _session->Scene().FindComponent<hickory::HallPage>(true);
    _renderer = _session->Scene().Service<engine::Renderer>();
  }

  ~Hall() {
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

  // The lift down again, then its ride with the mouse cheering; the ride's
  // end (naming the cheese, the way to the pantry) is left out.
  void StartRide() {
    _page->Elevator->Init();
    _page->FinalAnimation({});
    _page->Mouse->ApplauseAnimation();
    _page->Mouse->TailAnimation();
  }

  void Frame(bool draw) {
    _session->Frame();
    if (draw) _renderer->Finish();
  }

 private:
  std::filesystem::path _folder;
  std::unique_ptr<hickory::app::GameSession> _session;
  hickory::HallPage* _page = nullptr;
  engine::Renderer* _renderer = nullptr;
};

void Ride(benchmark::State& state, bool draw) {
  Hall hall;
  if (!hall.Ready() || !hall.ReachTheClock()) {
    state.SkipWithError("the hall did not reach its first question");
    return;
  }
  hickory::bench::SampleFrames(
      state, kRideFrames, [&] { hall.StartRide(); }, [&] { hall.Frame(draw); });
}

void BM_HallLiftRiseLogic(benchmark::State& state) { Ride(state, false); }
void BM_HallLiftRiseDrawn(benchmark::State& state) { Ride(state, true); }

}  // namespace

BENCHMARK(BM_HallLiftRiseLogic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_HallLiftRiseDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK_MAIN();
