/*
 * Carries out a parsed command line and answers with the process exit code. Run deals with help,
 * logging and signals first, then either speaks a single time through Say or opens a game session
 * and calls its Frame until something ends the loop. Both loops watch the same interrupt flag, so
 * Ctrl+C leaves them by the normal path and the cleanup after them still runs. Say sets up a small
 * scene of its own with resources, audio and a loader instead of a GameSession.
 */
#include "app/Launcher.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderDefault.h"
#include "app/GameSession.h"
#include "engine/Backend.h"
#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "engine/sdl/ExecutableFolder.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "hickory/MediaPlayer.h"
#include "hickory/QuestionSpeaker.h"

namespace hickory::app {

namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

// Written from the signal handler and polled by both loops; the handler does nothing else, and the
// loops do the actual stopping.
std::atomic<bool> g_interrupted{false};

void OnInterrupt(int) { g_interrupted = true; }

// The kind of time a clock shows that time in: whole, half, quarter hours or
// five-minute steps.
int KindOfTime(const hickory::ClockState& time) {
  if (time.Minutes == 0) return 1;
  if (time.Minutes == 30) return 2;
  if (time.Minutes == 15 || time.Minutes == 45) return 3;
  return 4;
}

// --say: composes the question a clock room would ask for the time, speaks it
// and waits until it has been said.
int Say(const CommandLine& options) {
  const std::optional<hickory::ClockState> time = hickory::QuestionSpeaker::ParseTime(options.say);
  if (!time) {
    std::fprintf(stderr, "hickory: --say needs a time H:MM with hours 1-12, such as 12:30\n");
    return 2;
  }
  // A sayKind of 0 means none was asked for, so the kind comes from the time: 12:30 gives 2, 12:35
  // gives 4.
  const int kind = options.sayKind != 0 ? options.sayKind : KindOfTime(*time);

  engine::Resources resources(FindAssetsFolder(options));
  if (resources.Root().empty()) return 1;
  engine::Scene scene(options.seed ? *options.seed : 0);
  scene.SetService<engine::Resources>(&resources);
  std::unique_ptr<engine::AudioDevice> audio = OpenAudioDevice(options.headless);
  audio->Install(scene);
  tovrin::ResourcesLoaderDefault loader(scene);
  // This static pointer refers to a local, so nothing may load through it once Say has returned.
  tovrin::EntryPointBase::ResourcesLoader = &loader;

  int exitCode = 0;
  {
    // The inner block destroys the player before the registry is cleared and before the scene,
    // audio device and loader go.
    hickory::MediaPlayer player(scene.CreateObject("Speaker"), "Sounds/");
    const hickory::QuestionSpeaker::Question question = hickory::QuestionSpeaker::Speak(player, *time, kind);
    std::printf("%s, kind %d: %.3f s\n", options.say.c_str(), kind, engine::DurationToSeconds(question.length));
    for (const std::string& clip : question.clips) {
      std::printf("  %-24s %.3f s\n", clip.c_str(), engine::DurationToSeconds(player.GetSoundDuration(clip)));
    }
    if (question.clips.empty()) exitCode = 1;

    constexpr double kTail = 0.3;
    // Waits 0.3 s beyond the computed length, so a 1.5 s question runs the scene until 1.8 s.
    const double until = engine::DurationToSeconds(question.length) + kTail;
    const auto start = std::chrono::steady_clock::now();
    double last = 0.0;
    while (!g_interrupted && scene.Time().UnscaledNow() < until) {
      if (options.headless) {
        // Headless runs advance scene time in fixed steps without sleeping, so 1.8 s takes about
        // 108 steps however fast the machine is.
        scene.Step(kHeadlessFrameSeconds);
        continue;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      scene.Step(now - last);
      last = now;
    }
  }
  tovrin::EntryPointBase::ClearRegistry();
  return exitCode;
}

}  // namespace

int Run(const CommandLine& options) {
  if (options.help) {
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }

  if (options.verbose) engine::Log::SetEchoLevel(engine::LogLevel::Debug);
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  if (!options.say.empty()) return Say(options);

  std::unique_ptr<GameSession> session = GameSession::Open(options);
  if (!session) return 1;

  std::uint64_t frames = 0;
  while (!g_interrupted && !session->Scene().Platform().QuitRequested()) {
    // Tested before the frame is run, so a limit of 0 runs none and a limit of 3 exactly three.
    if (options.frames && frames >= *options.frames) break;
    if (!session->Frame()) break;
    ++frames;
  }

  if (!options.screenshot.empty() && !session->Backend().SaveScreenshot(options.screenshot)) {
    engine::Log::Error("Could not save the screenshot to " + options.screenshot.string());
    return 1;
  }
  return 0;
}

}  // namespace hickory::app
