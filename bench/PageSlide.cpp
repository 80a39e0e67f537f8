// A 300 ms slide between two pages of 300 widgets each (270 sprites and 30
// labels, every page on its own clipping panel) at 1280x720 in the software
// renderer, driven by the navigation controller the way the game drives it:
// forward, then back, again and again.
//
//   bench_PageSlide --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Each iteration is one whole slide. Counters:
//   median_ms, worst_ms   frame times of the slide's frames, request to completion
//   frames                frames per slide
//   allocs_per_frame      heap allocations per frame while the storyboard runs,
//                         from the frame after it started to the one before its
//                         completion; it must be 0
//   allocs_at_edges       allocations of the request, the storyboard's first
//                         frame and the completion, together, per slide

#include <benchmark/benchmark.h>

#include "bench/SyntheticAtlas.h"

#include "bench/AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Toolkit/Application/ApplicationBase.h"
#include "TovrinLib/Toolkit/Pages/NavigationController.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "toolkit/Atlas.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"

// --- The scene ----------------------------------------------------------------

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSpritesPerPage = 270;
constexpr int kLabelsPerPage = 30;
constexpr int kAtlasSide = 512;
constexpr int kCell = 64;

engine::Image MakeAtlasPicture() { return bench::MakeRoundSpritesAtlas(kAtlasSide, kCell, 0.7f); }

// The application's configuration only: its object stays inactive, so none
// of the game's own start-up runs.
class Config : public tovrin::ApplicationBase {};

class SlideScene {
 public:
  SlideScene() : _random(11) {
    engine::BackendOptions options;
    options.width = kWidth;
    options.height = kHeight;
    _backend.Open(_scene, options);
    engine::Renderer& renderer = *_scene.Service<engine::Renderer>();
    auto atlas = std::make_shared<toolkit::Atlas>("Bench", renderer.CreateTexture(MakeAtlasPicture(), "bench"));
    for (int i = 0; i < 64; ++i) {
      engine::Sprite sprite;
      sprite.name = "cell" + std::to_string(i);
      sprite.rect = {static_cast<float>(i % 8 * kCell), static_cast<float>(i / 8 * kCell), kCell, kCell};
      atlas->AddSprite(std::move(sprite));
    }

    toolkit::Root& root = toolkit::Root::Create(_scene);
    engine::SceneObject& configObject = _scene.CreateObject("Config");
    configObject.SetActive(false);
    tovrin::EntryPointBase::Current = &configObject.AddComponent<Config>();
    engine::SceneObject& application = _scene.CreateObject("Application", &root.Object());
    _first = &Page(application, "First", *atlas);
    _second = &Page(application, "Second", *atlas);

    _controller = std::make_unique<tovrin::NavigationController>(*_first);
    tovrin::EntryPointBase::NavigationController = _controller.get();
    for (int i = 0; i < 90; ++i) Frame();  // past the first page's wait
  }

  ~SlideScene() {
    _controller.reset();
    tovrin::EntryPointBase::ClearRegistry();
    tovrin::NavigationControllerBase::Pages.clear();
    _backend.Close(_scene);
  }

  void Frame() {
    _backend.BeginFrame(_scene);
    _scene.Step(_backend.FrameSeconds());
    _backend.EndFrame(_scene);
    // Renderers may queue the batches; the frame is drawn once they finish.
    _scene.Service<engine::Renderer>()->Finish();
  }

  // Forward from the first page, back from the second.
  void RequestSlide() {
    if (_controller->ActivPage() == _first) {
      _controller->NavitageTo(*_second, tovrin::EntryPointBase::LoadPage::Scrolling);
    } else {
      _controller->GoBack(std::any(), tovrin::EntryPointBase::LoadPage::Scrolling);
    }
  }
  bool Sliding() const { return _controller->IsNavigationRan(); }

 private:
  tovrin::PageBase& Page(engine::SceneObject& application, const std::string& name, const toolkit::Atlas& atlas) {
    engine::SceneObject& object = _scene.CreateObject(name, &application);
    object.SetActive(false);
    object.AddComponent<toolkit::Panel>();
    const auto shared = std::make_shared<toolkit::Atlas>(atlas);
    const std::filesystem::path font = std::filesystem::path(HICKORY_SOURCE_DIR) / "assets/Fonts/Andika-Regular.ttf";
    for (int i = 0; i < kSpritesPerPage; ++i) {
      engine::SceneObject& child = _scene.CreateObject("sprite", &object);
      child.SetLocalPosition({_random.Range(-kWidth / 2.0f, kWidth / 2.0f), _random.Range(-kHeight / 2.0f, kHeight / 2.0f), 0});
      auto& sprite = child.AddComponent<toolkit::SpriteWidget>();
      sprite.SetAtlas(shared);
      sprite.SetSpriteName("cell" + std::to_string(_random.Range(0, 64)));
      const int side = static_cast<int>(_random.Range(32.0f, 96.0f));
      sprite.SetDimensions(side, side);
      sprite.SetDepth(i);
    }
    for (int i = 0; i < kLabelsPerPage; ++i) {
      engine::SceneObject& child = _scene.CreateObject("label", &object);
      child.SetLocalPosition({_random.Range(-kWidth / 3.0f, kWidth / 3.0f), _random.Range(-kHeight / 3.0f, kHeight / 3.0f), 0});
      auto& label = child.AddComponent<toolkit::LabelWidget>();
      label.SetFontFile(font);
      label.SetFontSize(32);
      label.SetText(name + " " + std::to_string(i));
      label.SetColor(engine::Color::FromBytes(30, 30, 90));
      label.SetDepth(1000 + i);
    }
    return object.AddComponent<tovrin::PageBase>();
  }

  engine::Scene _scene{1};
  engine::headless::HeadlessBackend _backend;
  engine::Random _random;
  tovrin::PageBase* _first = nullptr;
  tovrin::PageBase* _second = nullptr;
  std::unique_ptr<tovrin::NavigationController> _controller;
};

void BM_PageSlide(benchmark::State& state) {
  SlideScene scene;
  // Two slides to settle every cache (each page has been entered and left once).
  for (int i = 0; i < 2; ++i) {
    scene.RequestSlide();
    while (scene.Sliding()) scene.Frame();
  }

  std::vector<double> frameMs;
  frameMs.reserve(4096);
  std::uint64_t steadyAllocations = 0;
  std::uint64_t steadyFrames = 0;
  std::uint64_t edgeAllocations = 0;
  std::uint64_t slides = 0;

  for (auto _ : state) {
    const std::uint64_t beforeRequest = bench::AllocationCount();
    const auto requestStart = std::chrono::steady_clock::now();
    scene.RequestSlide();
    std::uint64_t mark = bench::AllocationCount();
    edgeAllocations += mark - beforeRequest;

    for (int frame = 0; scene.Sliding(); ++frame) {
      const auto start = frame == 0 ? requestStart : std::chrono::steady_clock::now();
      scene.Frame();
      const auto end = std::chrono::steady_clock::now();
      frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());

      const std::uint64_t now = bench::AllocationCount();
      // The storyboard's first frame and the completion frame are the edges.
      if (frame == 0 || !scene.Sliding()) {
        edgeAllocations += now - mark;
      } else {
        steadyAllocations += now - mark;
        ++steadyFrames;
      }
      mark = now;
    }
    ++slides;
  }

  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  state.counters["median_ms"] = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
  state.counters["worst_ms"] = sorted.empty() ? 0.0 : sorted.back();
  state.counters["frames"] = static_cast<double>(frameMs.size()) / static_cast<double>(std::max<std::uint64_t>(slides, 1));
  state.counters["allocs_per_frame"] =
      static_cast<double>(steadyAllocations) / static_cast<double>(std::max<std::uint64_t>(steadyFrames, 1));
  state.counters["allocs_at_edges"] = static_cast<double>(edgeAllocations) / static_cast<double>(std::max<std::uint64_t>(slides, 1));
}
BENCHMARK(BM_PageSlide)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
