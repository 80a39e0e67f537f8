#include "app/Launcher.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderDefault.h"
#include "app/Backends.h"
#include "engine/AudioDevice.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "engine/sdl/ExecutableFolder.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/UserDataFolder.h"
#include "hickory/MediaPlayer.h"
#include "hickory/QuestionSpeaker.h"
#include "hickory/Scene/GameScene.h"

namespace hickory::app {

namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr const char* kStoreFileName = "hickory.db";

std::atomic<bool> g_interrupted{false};

void OnInterrupt(int) { g_interrupted = true; }

std::unique_ptr<engine::KeyValueStore> OpenStore(const CommandLine& options, engine::Platform& platform) {
  std::filesystem::path folder = options.dataDir.empty() ? engine::sdl::UserDataFolder() : options.dataDir;
  if (folder.empty()) {
    engine::Log::Warning("No user data folder is available; progress is kept for this run only");
    return engine::KeyValueStore::OpenInMemory();
  }
  platform.SetPersistentDataPath(folder);
  return engine::KeyValueStore::Open(folder / kStoreFileName);
}

std::filesystem::path FindAssets(const CommandLine& options) {
  const std::filesystem::path root = engine::Resources::FindRoot(engine::sdl::ExecutableFolder(), options.assetsDir);
  if (root.empty() && !options.assetsDir.empty()) {
    engine::Log::Error("No assets folder at " + options.assetsDir.string());
  } else if (root.empty()) {
    engine::Log::Error("No assets folder beside the game or in its source tree; name one with --assets DIR");
  }
  return root;
}

// Headless runs hear nothing but keep the time of every clip.
std::unique_ptr<engine::AudioDevice> OpenAudio(bool headless) {
  if (headless) return std::make_unique<engine::headless::SimulatedAudioDevice>();
  return engine::sdl::SdlAudioDevice::Open();
}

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
  const int kind = options.sayKind != 0 ? options.sayKind : KindOfTime(*time);

  engine::Resources resources(FindAssets(options));
  if (resources.Root().empty()) return 1;
  engine::Scene scene(options.seed ? *options.seed : 0);
  scene.SetService<engine::Resources>(&resources);
  std::unique_ptr<engine::AudioDevice> audio = OpenAudio(options.headless);
  audio->Install(scene);
  tovrin::ResourcesLoaderDefault loader(scene);
  tovrin::EntryPointBase::ResourcesLoader = &loader;

  int exitCode = 0;
  {
    hickory::MediaPlayer player(scene.CreateObject("Speaker"), "Sounds/");
    const hickory::QuestionSpeaker::Question question = hickory::QuestionSpeaker::Speak(player, *time, kind);
    std::printf("%s, kind %d: %.3f s\n", options.say.c_str(), kind, engine::DurationToSeconds(question.length));
    for (const std::string& clip : question.clips) {
      std::printf("  %-24s %.3f s\n", clip.c_str(), engine::DurationToSeconds(player.GetSoundDuration(clip)));
    }
    if (question.clips.empty()) exitCode = 1;

    constexpr double kTail = 0.3;
    const double until = engine::DurationToSeconds(question.length) + kTail;
    const auto start = std::chrono::steady_clock::now();
    double last = 0.0;
    while (!g_interrupted && scene.Time().UnscaledNow() < until) {
      if (options.headless) {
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

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  if (!options.say.empty()) return Say(options);

  const std::uint64_t seed = options.seed ? *options.seed : engine::Random::FromEntropy().Next();
  int exitCode = 0;
  {
    // The resources outlive the scene, whose teardown may still reach them.
    engine::Resources resources(FindAssets(options));
    engine::Scene scene(seed);
    scene.SetService<engine::Resources>(&resources);
    std::unique_ptr<engine::AudioDevice> audio = OpenAudio(options.headless);
    audio->Install(scene);
    scene.SetStore(OpenStore(options, scene.Platform()));

    std::unique_ptr<engine::Backend> backend =
        options.headless ? MakeHeadlessBackend(kHeadlessFrameSeconds) : MakeWindowBackend();
    engine::BackendOptions backendOptions;
    backendOptions.width = options.width;
    backendOptions.height = options.height;
    backendOptions.fullscreen = options.fullscreen;
    backendOptions.keepLastFrame = !options.screenshot.empty();
    if (!backend->Open(scene, backendOptions)) return 1;

    GameSceneOptions sceneOptions;
    sceneOptions.showSplash = !options.noSplash;
    sceneOptions.startPage = options.page;
    BuildGameScene(scene, sceneOptions);

    std::uint64_t frames = 0;
    while (!g_interrupted && !scene.Platform().QuitRequested()) {
      if (options.frames && frames >= *options.frames) break;
      if (!backend->BeginFrame(scene)) break;
      scene.Step(backend->FrameSeconds());
      backend->EndFrame(scene);
      ++frames;
    }

    if (!options.screenshot.empty() && !backend->SaveScreenshot(options.screenshot)) {
      engine::Log::Error("Could not save the screenshot to " + options.screenshot.string());
      exitCode = 1;
    }
    backend->Close(scene);
  }
  tovrin::EntryPointBase::ClearRegistry();
  return exitCode;
}

}  // namespace hickory::app
