#include "app/Launcher.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "app/Backends.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/sdl/UserDataFolder.h"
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

}  // namespace

int Run(const CommandLine& options) {
  if (options.help) {
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  const std::uint64_t seed = options.seed ? *options.seed : engine::Random::FromEntropy().Next();
  int exitCode = 0;
  {
    engine::Scene scene(seed);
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
