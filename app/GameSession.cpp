/*
 * Assembles one run of the game and drives it frame by frame. Open finds the assets, locks the
 * data folder, then creates resources, audio, scene, store and backend in that order, and last
 * builds the game scene or a demo. When Open gives up partway, the destructor takes down what was
 * already built. Each later call to Frame passes through the backend, the scene step and the
 * backend again. Headless runs swap in a simulated audio device and a fixed-length backend but
 * otherwise follow the same path.
 */
#include "app/GameSession.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "app/Backends.h"
#include "app/InstanceLock.h"
#include "app/demos/ClockDemo.h"
#include "app/demos/PagesDemo.h"
#include "app/demos/PopUpsDemo.h"
#include "app/demos/ProgressDemo.h"
#include "app/demos/SettingsDemo.h"
#include "app/demos/StoreDemo.h"
#include "app/demos/StripDemo.h"
#include "engine/AudioDevice.h"
#include "engine/Backend.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/PixelSize.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "engine/sdl/ExecutableFolder.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlAudioSubsystem.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/UserDataFolder.h"
#include "hickory/Application.h"
#include "hickory/Scene/GameScene.h"

namespace hickory::app {

namespace {

// At this length --frames 600 covers ten seconds of game time.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr const char* kStoreFileName = "hickory.db";

// Pictures pass through buffers of tens of megabytes while they load. The C
// library would keep such buffers, once freed, for later use (it raises its
// threshold for mapping them on its own to the largest freed so far), so a
// game that loads a page's pictures and lets them go would hold the memory
// of its largest pages for good. A fixed threshold hands every large buffer
// back to the system when it is freed.
void ReturnLargeBuffersWhenFreed() {
#if defined(__GLIBC__)
  constexpr int kLargeBuffer = 256 * 1024;
  // A static initializer runs once per process, so opening further sessions does not call mallopt
  // again.
  static const bool done = mallopt(M_MMAP_THRESHOLD, kLargeBuffer) == 1;
  (void)done;
#endif
}

// A frame this large already takes 64 MB to draw into; a larger one is a
// typing slip, not a screen.
constexpr engine::PixelSize kLargestHeadlessScreen{4096, 4096};

std::filesystem::path DataFolder(const CommandLine& options) {
  return options.dataDir.empty() ? engine::sdl::UserDataFolder() : options.dataDir;
}

engine::PixelSize ScreenSize(const CommandLine& options) {
  const engine::PixelSize asked{options.width, options.height};
  if (!options.headless || asked.FitsWithin(kLargestHeadlessScreen)) return asked;
  const engine::PixelSize fitted = asked.FittedWithin(kLargestHeadlessScreen);
  engine::Log::Warning("--size " + std::to_string(asked.width) + "x" + std::to_string(asked.height) +
                       " is larger than a headless screen may be (" + std::to_string(kLargestHeadlessScreen.width) +
                       "x" + std::to_string(kLargestHeadlessScreen.height) + "); using " +
                       std::to_string(fitted.width) + "x" + std::to_string(fitted.height));
  return fitted;
}

// Without a folder the store lives in memory and the platform keeps its data path as it was;
// otherwise the path is set before the store opens.
std::unique_ptr<engine::KeyValueStore> OpenStore(const std::filesystem::path& folder, engine::Platform& platform) {
  if (folder.empty()) {
    engine::Log::Warning("No user data folder is available; progress is kept for this run only");
    return engine::KeyValueStore::OpenInMemory();
  }
  platform.SetPersistentDataPath(folder);
  return engine::KeyValueStore::Open(folder / kStoreFileName);
}

}  // namespace

std::filesystem::path FindAssetsFolder(const CommandLine& options) {
  const std::filesystem::path root = engine::Resources::FindRoot(engine::sdl::ExecutableFolder(), options.assetsDir);
  // The error code overload keeps the is_empty check from throwing. It reports false when the
  // folder cannot be read, so such a folder is still returned.
  std::error_code error;
  if (root.empty() && !options.assetsDir.empty()) {
    engine::Log::Error("No assets folder at " + options.assetsDir.string());
  } else if (!root.empty() && std::filesystem::is_empty(root, error)) {
    engine::Log::Error("The assets folder " + root.string() + " is empty; name the game's assets folder with --assets DIR");
    return {};
  } else if (root.empty()) {
    engine::Log::Error("No assets folder beside the game or in its source tree; name one with --assets DIR");
  }
  return root;
}

std::unique_ptr<engine::AudioDevice> OpenAudioDevice(bool headless) {
  if (!headless) {
    if (std::unique_ptr<engine::AudioDevice> device = engine::sdl::SdlAudioDevice::Open()) return device;
  }
  return std::make_unique<engine::headless::SimulatedAudioDevice>();
}

namespace {

// A demo name takes precedence over --page, which only the full game reads. The splash flag
// reaches the game and the pages, popups and store demos; the other demos are built without it. An
// unknown name is found only here, after the session's backend is open.
bool BuildScene(engine::Scene& scene, const CommandLine& options) {
  if (options.demo.empty()) {
    GameSceneOptions sceneOptions;
    sceneOptions.showSplash = !options.noSplash;
    sceneOptions.startPage = options.page;
    BuildGameScene(scene, sceneOptions);
    return true;
  }
  if (options.demo == "clock") return BuildClockDemo(scene);
  if (options.demo == "pages") {
    BuildPagesDemo(scene, !options.noSplash);
    return true;
  }
  if (options.demo == "popups") {
    BuildPopUpsDemo(scene, !options.noSplash);
    return true;
  }
  if (options.demo == "progress") return BuildProgressDemo(scene);
  if (options.demo == "settings") return BuildSettingsDemo(scene);
  if (options.demo == "strip") return BuildStripDemo(scene);
  if (options.demo == "store") {
    BuildStoreDemo(scene, !options.noSplash);
    return true;
  }
  engine::Log::Error("Unknown demo '" + options.demo + "'; the demos are: clock, pages, popups, progress, settings, store, strip");
  return false;
}

}  // namespace

std::unique_ptr<GameSession> GameSession::Open(const CommandLine& options) {
  ReturnLargeBuffersWhenFreed();
  engine::sdl::InstallImageLibrary();
  std::unique_ptr<GameSession> session(new GameSession());
  // Without its pictures and sounds the game would open an empty window.
  const std::filesystem::path assets = FindAssetsFolder(options);
  if (assets.empty()) return nullptr;
  const std::filesystem::path dataFolder = DataFolder(options);
  if (!dataFolder.empty()) {
    // The lock comes before the store is opened, so a second copy stops before it touches the
    // saved progress. With no folder there is nothing to share and no lock is taken.
    session->_instance = InstanceLock::Acquire(dataFolder);
    if (!session->_instance) return nullptr;
  }
  session->_resources = std::make_unique<engine::Resources>(assets);
  // Held before the device is opened below; a headless run leaves it null.
  if (!options.headless) session->_audioSubsystem = engine::sdl::SdlAudioSubsystem::Hold();
  session->_audio = OpenAudioDevice(options.headless);
  const std::uint64_t seed = options.seed ? *options.seed : engine::Random::FromEntropy().Next();
  session->_scene = std::make_unique<engine::Scene>(seed);

  engine::Scene& scene = *session->_scene;
  scene.SetService<engine::Resources>(session->_resources.get());
  session->_audio->Install(scene);
  scene.SetStore(OpenStore(dataFolder, scene.Platform()));

  session->_backend = options.headless ? MakeHeadlessBackend(kHeadlessFrameSeconds) : MakeWindowBackend();
  engine::BackendOptions backendOptions;
  const engine::PixelSize size = ScreenSize(options);
  backendOptions.width = size.width;
  backendOptions.height = size.height;
  backendOptions.fullscreen = options.fullscreen;
  backendOptions.renderer = options.renderer;
  backendOptions.keepLastFrame = !options.screenshot.empty();
  if (!session->_backend->Open(scene, backendOptions)) return nullptr;
  // Set before the scene is built, so the building code can already read the chosen language.
  if (!options.language.empty()) scene.Platform().SetSystemLanguage(options.language);

  hickory::Application::StartRun();
  if (!BuildScene(scene, options)) return nullptr;
  return session;
}

// Closing takes the scene, so the backend closes while the scene still exists. The scene is then
// reset by hand, ahead of the member order, so that it is gone before the registry is cleared.
// Both pointers are tested because Open may give up before either is set.
GameSession::~GameSession() {
  if (_backend && _scene) _backend->Close(*_scene);
  _scene.reset();
  tovrin::EntryPointBase::ClearRegistry();
}

// When BeginFrame returns false the frame is dropped whole: the scene does not step and EndFrame
// is not called. Otherwise the scene advances by the time the backend reports, a fixed 1/60 s in
// headless runs.
bool GameSession::Frame() {
  if (!_backend->BeginFrame(*_scene)) return false;
  _scene->Step(_backend->FrameSeconds());
  _backend->EndFrame(*_scene);
  return true;
}

}  // namespace hickory::app
