// From nothing to a room's first question being spoken, headless, as
// `--page Kitchen --no-splash` (or `--page Hall`, `--page SafeRoom`,
// `--page PlayRoom`) starts: the game session opened (resources, store, audio,
// backend, the whole scene built), then frames of 1/60 s until the first clip
// of the first question starts. Process start itself is
// measured outside:
//
//   bench/bench_KitchenStart --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The Parts' own waits are the load-screen wait (1 s), the start delay (1 s),
// the greeting and 0.7 s, the where-cheese line, the zoom's pause and run
// (1.75 s), the task intro and 0.3 s, and the spoken question's lead (0.7 s).
// Counters:
//   open_ms         opening the session, wall time
//   frames_ms       wall time of the frames up to the question
//   late_ms         how much longer than 1/60 s the frames took, summed (a
//                   frame that loads pictures holds the screen that long)
//   waits_s         the Parts' own waits, from the clips' lengths
//   game_extra_s    game time beyond those waits (timer steps, the mouse's speech)
//   beyond_s        what a player waits beyond the Parts' waits: open_ms,
//                   late_ms and game_extra_s
// Targets: beyond_s at most 1.5 in the kitchen, 0.9 in the hall, the safe room and the play room.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "hickory/Application.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Pages/KitchenPage.h"

namespace {

constexpr int kMaxFrames = 60 * 60;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kFixedWaits = 1.0 + 1.0 + 0.7 + 1.0 + 0.75 + 0.3 + 0.7;

double Seconds(engine::Duration duration) { return engine::DurationToSeconds(duration); }

// When the first clip of a question started, in game seconds; negative before.
double FirstQuestionClip(const engine::headless::SimulatedAudioDevice& audio) {
  for (const auto& record : audio.Played()) {
    if (record.path.find("/questions/") != std::string::npos) return record.start;
  }
  return -1.0;
}

// `page` as --page names it; `whereCheese` and `taskIntro` are the room's lines before its first question.
void BM_ColdStartToFirstQuestion(benchmark::State& state, const char* page, const char* whereCheese,
                                 const char* taskIntro) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("hickory-bench-" + std::string(page) + "-start-" + std::to_string(::getpid()));
  double openMs = 0, framesMs = 0, lateMs = 0, waits = 0, gameExtra = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    hickory::TimeGamePageBase::NeedHeloIntro = true;
    hickory::app::CommandLine line;
    line.headless = true;
    line.noSplash = true;
    line.page = page;
    line.dataDir = folder;

    const auto opening = std::chrono::steady_clock::now();
    std::unique_ptr<hickory::app::GameSession> session = hickory::app::GameSession::Open(line);
    const auto opened = std::chrono::steady_clock::now();
    if (!session) {
      state.SkipWithError("the game did not start");
      break;
    }
    const auto& audio = static_cast<const engine::headless::SimulatedAudioDevice&>(session->Audio());
    int frames = 0;
    lateMs = 0;
    while (FirstQuestionClip(audio) < 0.0 && frames < kMaxFrames) {
      const auto start = std::chrono::steady_clock::now();
      session->Frame();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      lateMs += std::max(0.0, ms - kFrameMs);
      ++frames;
    }
    const auto asked = std::chrono::steady_clock::now();

    state.PauseTiming();
    hickory::MediaPlayer& player = *hickory::Application::AppMediaPlayer;
    waits = kFixedWaits + Seconds(player.GetSoundDuration("VoiceOvers/intro")) +
            Seconds(player.GetSoundDuration(whereCheese)) + Seconds(player.GetSoundDuration(taskIntro));
    gameExtra = FirstQuestionClip(audio) - waits;
    openMs = std::chrono::duration<double, std::milli>(opened - opening).count();
    framesMs = std::chrono::duration<double, std::milli>(asked - opened).count();
    session.reset();
    state.ResumeTiming();
  }
  state.counters["open_ms"] = openMs;
  state.counters["frames_ms"] = framesMs;
  state.counters["late_ms"] = lateMs;
  state.counters["waits_s"] = waits;
  state.counters["game_extra_s"] = gameExtra;
  state.counters["beyond_s"] = (openMs + lateMs) / 1000.0 + gameExtra;
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ColdStartToFirstQuestion, Kitchen, "Kitchen", "VoiceOvers/intro1_1", "VoiceOvers/time1")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ColdStartToFirstQuestion, Hall, "Hall", "VoiceOvers/intro4_1", "VoiceOvers/time4")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ColdStartToFirstQuestion, PlayRoom, "PlayRoom", "VoiceOvers/intro2_1", "VoiceOvers/time2")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ColdStartToFirstQuestion, SafeRoom, "SafeRoom", "VoiceOvers/intro3_1", "VoiceOvers/time3")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK_MAIN();
