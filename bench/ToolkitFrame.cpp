// The toolkit's cost in a frame at 1280x720 in the software renderer: 500
// sprite widgets from one atlas (a fifth of them turned, all with box
// colliders), 50 labels and 5 panels (2 of them clipping, 1 fading), built
// as scene code builds them.
//
//   bench_ToolkitFrame --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// BM_FullFrame: Scene::Step with the toolkit's walk, its draw list and the
//   software renderer (target: median at most 8 ms).
// BM_WalkAndBuild: the walk and the vertices, without drawing (target 0.3 ms).
// BM_HitTestOneTouch: the front-most collider under one point (target 20 us).
// textures_per_frame must be 0: labels keep their texture until their text changes.

#include <benchmark/benchmark.h>

#include "bench/SyntheticAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "toolkit/Atlas.h"
#include "toolkit/Drawing.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TouchDispatcher.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr int kPanels = 5;
constexpr int kAtlasSide = 1024;
constexpr int kCell = 128;

engine::Image MakeAtlasPicture() { return bench::MakeRoundSpritesAtlas(kAtlasSide, kCell, 0.6f); }

class ToolkitScene {
 public:
  ToolkitScene() : _random(7) {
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

    _root = &toolkit::Root::Create(_scene);
    const engine::Vector4 regions[kPanels] = {
        {0, 0, kWidth, kHeight}, {-320, -170, 560, 300}, {320, -170, 560, 300}, {-320, 170, 560, 300}, {320, 170, 560, 300}};
    const std::filesystem::path font = std::filesystem::path(HICKORY_SOURCE_DIR) / "assets/Fonts/Andika-Regular.ttf";
    for (int p = 0; p < kPanels; ++p) {
      engine::SceneObject& panelObject = _scene.CreateObject("panel" + std::to_string(p), &_root->Object());
      auto& panel = panelObject.AddComponent<toolkit::Panel>();
      panel.SetDepth(p);
      if (p == 1 || p == 2) {
        panel.SetClipping(toolkit::Panel::Clipping::Clip);
        panel.SetClipRegion(regions[p]);
      }
      if (p == 3) panel.SetAlpha(0.8f);
      const engine::Vector4 r = regions[p];
      for (int i = 0; i < kSprites / kPanels; ++i) {
        engine::SceneObject& object = _scene.CreateObject("sprite", &panelObject);
        object.SetLocalPosition({r.x + _random.Range(-r.z / 2, r.z / 2), r.y + _random.Range(-r.w / 2, r.w / 2), 0});
        if (i % 5 == 0) object.SetLocalEulerAngles({0, 0, _random.Range(0.0f, 360.0f)});
        auto& sprite = object.AddComponent<toolkit::SpriteWidget>();
        sprite.SetAtlas(atlas);
        sprite.SetSpriteName("cell" + std::to_string(_random.Range(0, 64)));
        const int side = static_cast<int>(_random.Range(32.0f, 115.0f));
        sprite.SetDimensions(side, side);
        sprite.SetDepth(i);
        sprite.SetAlpha(_random.Range(0.6f, 1.0f));
        object.AddComponent<engine::BoxCollider2D>().SetSize({static_cast<float>(side), static_cast<float>(side)});
      }
      for (int i = 0; i < kLabels / kPanels; ++i) {
        engine::SceneObject& object = _scene.CreateObject("label", &panelObject);
        object.SetLocalPosition({r.x + _random.Range(-r.z / 3, r.z / 3), r.y + _random.Range(-r.w / 3, r.w / 3), 0});
        auto& label = object.AddComponent<toolkit::LabelWidget>();
        label.SetFontFile(font);
        label.SetFontSize(36);
        label.SetText("Label " + std::to_string(p * 10 + i) + ": 12:45");
        label.SetColor(engine::Color::FromBytes(30, 30, 90));
        label.SetDepth(1000 + i);
      }
    }
    Frame();
  }

  ~ToolkitScene() { _backend.Close(_scene); }

  void Frame() {
    _backend.BeginFrame(_scene);
    _scene.Step(_backend.FrameSeconds());
    _backend.EndFrame(_scene);
    // Renderers may queue the batches; the frame is drawn once they finish.
    _scene.Service<engine::Renderer>()->Finish();
  }

  engine::Scene& Scene() { return _scene; }
  toolkit::Root& Root() { return *_root; }

 private:
  engine::Scene _scene{1};
  engine::headless::HeadlessBackend _backend;
  engine::Random _random;
  toolkit::Root* _root = nullptr;
};

void BM_FullFrame(benchmark::State& state) {
  ToolkitScene scene;
  engine::Renderer& renderer = *scene.Scene().Service<engine::Renderer>();
  const long long texturesBefore = renderer.TexturesCreated();
  long long frames = 0;
  for (auto _ : state) {
    scene.Frame();
    ++frames;
  }
  state.counters["draw_calls"] = renderer.FrameStats().drawCalls;
  state.counters["textures_per_frame"] =
      static_cast<double>(renderer.TexturesCreated() - texturesBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

void BM_WalkAndBuild(benchmark::State& state) {
  ToolkitScene scene;
  engine::DrawList list;
  for (auto _ : state) {
    scene.Root().Drawing().Build(list);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
  state.counters["quads"] = static_cast<double>(list.Vertices().size() / 4);
}
BENCHMARK(BM_WalkAndBuild)->Unit(benchmark::kMicrosecond);

void BM_HitTestOneTouch(benchmark::State& state) {
  ToolkitScene scene;
  // Over the middle of the screen, where the panels' widgets pile up.
  const engine::Vector2 point{kWidth * 0.5f + 17.0f, kHeight * 0.5f - 11.0f};
  const engine::SceneObject* hit = nullptr;
  for (auto _ : state) {
    hit = scene.Root().Touches().HitTest(point);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit"] = hit ? 1 : 0;
}
BENCHMARK(BM_HitTestOneTouch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
