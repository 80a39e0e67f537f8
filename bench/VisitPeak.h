#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/ResidentMemory.h"
#include "hickory/Pages/TimeGamePageBase.h"
#include "tests/support/GameHarness.h"

namespace hickory::bench {

// One headless visit per iteration, started on `page` at range(0) x
// range(1): `visit` plays it and says whether it got where it should.
// Counters: game_seconds, the game time the visit took, and peak_rss_mb, the
// process's peak resident memory during the visit (the kernel's peak count,
// reset before it).
template <typename Visit>
void MeasureVisit(benchmark::State& state, const std::string& page, Visit visit, const char* failure) {
  hickory::testing::HarnessOptions options;
  options.page = page;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  double peak = 0.0;
  for (auto _ : state) {
    hickory::TimeGamePageBase::NeedHeloIntro = true;
    ResetPeakResident();
    {
      hickory::testing::GameHarness game(options);
      const double started = game.Now();
      if (!visit(game)) state.SkipWithError(failure);
      state.counters["game_seconds"] = game.Now() - started;
    }
    peak = std::max(peak, static_cast<double>(StatusKilobytes("VmHWM")) / 1024.0);
  }
  state.counters["peak_rss_mb"] = peak;
}

}  // namespace hickory::bench
