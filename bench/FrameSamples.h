#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace hickory::bench {

// Times `frames` frames after each `start`, once per iteration, and reports
// the frames' median, 90th percentile and worst in microseconds as the
// counters median_us, p90_us and worst_us.
template <typename Start, typename Frame>
void SampleFrames(benchmark::State& state, int frames, Start start, Frame frame) {
  std::vector<double> samples;
  for (auto _ : state) {
    start();
    for (int i = 0; i < frames; ++i) {
      const auto begun = std::chrono::steady_clock::now();
      frame();
      samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begun).count());
    }
  }
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters["median_us"] = samples[samples.size() / 2];
  state.counters["p90_us"] = samples[samples.size() * 9 / 10];
  state.counters["worst_us"] = samples.back();
}

}  // namespace hickory::bench
