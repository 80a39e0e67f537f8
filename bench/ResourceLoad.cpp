// Cold loads of the kitchen's pictures and clips, as the kitchen page makes
// them on arrival: each round starts with empty caches (the operating system's
// file cache stays warm), decodes every atlas into a texture of the headless
// software renderer and cuts its sprites, and decodes every clip the room
// plays. The counters give the time per asset; the target for the whole set
// is 150 ms.
//
// ColdKitchenPicturesAtOnce loads the same pictures the way the kitchen's page
// does, all at once and decoded side by side.
//
// Then one large atlas alone, whole and at reduced details: the time to a
// texture of the software renderer, and how much the resident memory grows
// at its peak while it loads (peak_MB) and what stays (kept_MB).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/ResidentMemory.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBytes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SoftwareRenderer.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/GameConsts.h"
#include "hickory/QuestionPhrases.h"

namespace {

namespace fs = std::filesystem;
using hickory::GameConsts;

const std::vector<std::string> kKitchenPictures{"Atlases/Kitchen", "Atlases/Mouse", "Atlases/Clock",
                                                "Atlases/Decorations", "Atlases/Common", "Atlases/Hand"};

std::vector<std::string> KitchenClips() {
  std::vector<std::string> clips;
  for (const std::string_view name :
       {GameConsts::SoundIntro, GameConsts::SoundIntro1X1, GameConsts::SoundTime1, GameConsts::SoundTasks1X1,
        GameConsts::SoundTasks1X2, GameConsts::SoundTasks1X3, GameConsts::SoundCheeseExposed,
        GameConsts::SoundJarCoverSlideOff, GameConsts::SoundTakeItemClick, GameConsts::SoundSuccessInSettingTime,
        GameConsts::SoundClockArrowsRotate, GameConsts::SoundClockArrowsRotate2}) {
    clips.emplace_back(name);
  }
  for (const char* name : {"SoundsEffects/Act.1 lock unlocks", "SoundsEffects/Act.1 lock hits the floor",
                           "SoundsEffects/Act.1&2 cuckoo"}) {
    clips.emplace_back(name);
  }
  for (std::uint32_t h = 1; h <= 12; ++h) clips.push_back("questions/" + hickory::QuestionPhrases::Hour(h));
  clips.emplace_back("questions/word_5");
  for (const std::string& intro : hickory::QuestionPhrases::DefaultIntroSounds()) clips.push_back("questions/" + intro);
  return clips;
}

// A headless scene with the committed assets, a software renderer and no
// log on stderr (a missing asset would still show as an error count).
class KitchenLoad {
 public:
  // Pictures at the detail the game chooses: halved `halvings` times.
  explicit KitchenLoad(int halvings = 0) : _resources(fs::path(HICKORY_SOURCE_DIR) / "assets") {
    _resources.SetTextureHalvings(halvings);
    engine::Log::SetEchoToStderr(false);
    engine::BackendOptions options;
    _backend.SetDrawing(false);
    _backend.Open(_scene, options);
    _scene.SetService<engine::Resources>(&_resources);
  }
  ~KitchenLoad() {
    _backend.Close(_scene);
    engine::Log::SetEchoToStderr(true);
  }

  // One cold round; answers how many assets it loaded.
  int Round(bool pictures, bool clips) {
    tovrin::ResourcesLoaderBytes::ForgetAll();
    _resources.UnloadUnused();
    tovrin::ResourcesLoaderBytes loader(_scene);
    int loaded = 0;
    if (pictures) {
      for (const std::string& path : kKitchenPictures) {
        const auto texture = loader.Load<engine::Texture>(path);
        benchmark::DoNotOptimize(loader.ExtractSprites(path, texture).size());
        ++loaded;
      }
    }
    if (clips) {
      for (const std::string& clip : _clips) {
        benchmark::DoNotOptimize(loader.Load<engine::AudioClip>("Sounds/" + clip));
        ++loaded;
      }
    }
    _resources.UnloadUnused();
    return loaded;
  }

 private:
  engine::Scene _scene;
  engine::Resources _resources;
  engine::headless::HeadlessBackend _backend;
  std::vector<std::string> _clips = KitchenClips();
};

void Report(benchmark::State& state, int perRound) {
  state.counters["assets"] = perRound;
  state.counters["per_asset"] =
      benchmark::Counter(perRound, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ColdKitchenPictures(benchmark::State& state) {
  KitchenLoad load(static_cast<int>(state.range(0)));
  int perRound = 0;
  for (auto _ : state) perRound = load.Round(true, false);
  Report(state, perRound);
}

// The kitchen's pictures as its page binds them: all at once, decoded side by side.
void ColdKitchenPicturesAtOnce(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::Resources resources(fs::path(HICKORY_SOURCE_DIR) / "assets");
  resources.SetTextureHalvings(static_cast<int>(state.range(0)));
  engine::SoftwareRenderer renderer(16, 16);
  for (auto _ : state) {
    resources.UnloadUnused();
    benchmark::DoNotOptimize(resources.LoadTextures(kKitchenPictures, renderer).size());
  }
  resources.UnloadUnused();
  Report(state, static_cast<int>(kKitchenPictures.size()));
  engine::Log::SetEchoToStderr(true);
}

void ColdKitchenClips(benchmark::State& state) {
  KitchenLoad load;
  int perRound = 0;
  for (auto _ : state) perRound = load.Round(false, true);
  Report(state, perRound);
}

void ColdKitchenSet(benchmark::State& state) {
  KitchenLoad load(static_cast<int>(state.range(0)));
  int perRound = 0;
  for (auto _ : state) perRound = load.Round(true, true);
  Report(state, perRound);
}

using hickory::bench::ResetPeakResident;
using hickory::bench::StatusKilobytes;

constexpr std::string_view kLargeAtlas = "Atlases/Pantry";

// The detail is given in hundredths.
void LargeAtlas(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::Resources resources(fs::path(HICKORY_SOURCE_DIR) / "assets");
  resources.SetTextureDetail(static_cast<float>(state.range(0)) / 100.0f);
  engine::SoftwareRenderer renderer(16, 16);
  double peak = 0.0, kept = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    resources.UnloadUnused();
    ResetPeakResident();
    const long before = StatusKilobytes("VmRSS");
    state.ResumeTiming();

    const std::shared_ptr<engine::Texture> texture = resources.LoadTexture(kLargeAtlas, renderer);

    state.PauseTiming();
    if (!texture) state.SkipWithError("the atlas did not load");
    peak += static_cast<double>(StatusKilobytes("VmHWM") - before) / 1024.0;
    malloc_trim(0);
    kept += static_cast<double>(StatusKilobytes("VmRSS") - before) / 1024.0;
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
  state.counters["kept_MB"] = benchmark::Counter(kept, benchmark::Counter::kAvgIterations);
  engine::Log::SetEchoToStderr(true);
}

// At full detail (a 2048 x 1536 screen) and halved once (1280 x 720).
BENCHMARK(ColdKitchenPictures)->ArgName("halvings")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ColdKitchenPicturesAtOnce)->ArgName("halvings")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ColdKitchenClips)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ColdKitchenSet)->ArgName("halvings")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Whole (2048 x 1536), at three quarters (1920 x 1080) and halved (1280 x 720).
BENCHMARK(LargeAtlas)->ArgName("detail_percent")->Arg(100)->Arg(75)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
