// From nothing to the menu drawn, headless and without the splash: the game
// session opened (resources, store, audio, backend, the whole scene built)
// and frames run until the menu is the page shown and a frame of it has
// been drawn. Process start itself (loading the binary) is measured outside:
//
//   bench/bench_VisitStartup
//   /usr/bin/time -f %e app/hickory --headless --no-splash --frames 1
//
// Counter: frames until the menu was drawn.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/Scene.h"

namespace {

bool MenuShown() {
  auto* navigation = tovrin::EntryPointBase::NavigationController;
  auto* page = navigation ? navigation->ActivPage() : nullptr;
  return page && page->Object().Name() == "MenuPage" && page->Object().ActiveInHierarchy();
}

void BM_StartToMenuDrawn(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("hickory-bench-start-" + std::to_string(::getpid()));
  int frames = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    hickory::app::CommandLine line;
    line.headless = true;
    line.noSplash = true;
    line.dataDir = folder;
    std::unique_ptr<hickory::app::GameSession> session = hickory::app::GameSession::Open(line);
    if (!session) {
      state.SkipWithError("the game did not start");
      break;
    }
    frames = 0;
    // A frame draws what the frame before it left shown.
    do {
      session->Frame();
      ++frames;
    } while (!MenuShown() && frames < 120);
    session->Frame();
    ++frames;
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartToMenuDrawn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
