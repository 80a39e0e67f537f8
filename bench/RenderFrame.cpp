// The drawing cost of one full frame in the software renderer at 1280x720:
// 500 sprites from one atlas (a fifth of them turned), 50 labels whose text
// was rendered once, and 5 clipping panels, submitted as the toolkit does:
// a draw list built anew each frame, in depth order, then the renderer.
//
//   bench_RenderFrame --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// BM_FullFrame is the renderer of headless runs (target: at most 8 ms);
// BM_FullFrameSdlSoftware the same frame through SDL's software renderer,
// the window's fallback without a GPU, which blends scaled and tinted
// pictures far more slowly. Counters: draw_calls per frame, and
// textures_per_frame, which must be 0 (labels keep their texture until
// their text changes).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Color32.h"
#include "engine/DrawList.h"
#include "engine/Random.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextRenderer.h"

namespace {

using engine::Color32;
using engine::Rect;
using engine::Sprite;
using engine::Vector2;
using engine::Vertex;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr int kPanels = 5;
constexpr int kAtlasSide = 1024;
constexpr int kCell = 128;

struct Item {
  const Sprite* sprite;
  Vector2 at;
  float degrees;
  float scale;
  Color32 color;
};

struct Panel {
  Rect clip;
  std::vector<Item> sprites;
  std::vector<Item> labels;
};

// An atlas of 64 round, soft-edged pictures with see-through corners, like
// the game's art.
engine::Image MakeAtlas() {
  engine::Image atlas(kAtlasSide, kAtlasSide);
  for (int y = 0; y < kAtlasSide; ++y) {
    for (int x = 0; x < kAtlasSide; ++x) {
      const float cx = (x % kCell) - kCell / 2.0f, cy = (y % kCell) - kCell / 2.0f;
      const float r = std::sqrt(cx * cx + cy * cy) / (kCell / 2.0f);
      const float alpha = std::clamp((1.0f - r) * 8.0f, 0.0f, 1.0f);
      atlas.SetPixel(x, y, engine::Color((x / kCell) / 8.0f, (y / kCell) / 8.0f, 0.6f, alpha));
    }
  }
  return atlas;
}

std::array<Vertex, 4> Corners(const Sprite& sprite, const Item& item) {
  const float a = item.degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(a) * item.scale, s = std::sin(a) * item.scale;
  const Vector2 fractions[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::array<Vertex, 4> corners;
  for (int i = 0; i < 4; ++i) {
    const Vector2 local = Vector2::Scale(fractions[i] - sprite.pivot, sprite.rect.Size());
    corners[i] = {item.at + Vector2{c * local.x - s * local.y, s * local.x + c * local.y}, item.color,
                  sprite.Uv(fractions[i])};
  }
  return corners;
}

// One of the two renderers that can draw without a screen: ours (what
// headless runs use) and SDL's software renderer (the window's fallback).
template <typename R>
std::unique_ptr<R> MakeRenderer();
template <>
std::unique_ptr<engine::SoftwareRenderer> MakeRenderer() {
  return std::make_unique<engine::SoftwareRenderer>(kWidth, kHeight);
}
template <>
std::unique_ptr<engine::sdl::SdlRenderer> MakeRenderer() {
  return engine::sdl::SdlRenderer::Offscreen(kWidth, kHeight);
}

template <typename R>
class Frame {
 public:
  Frame() : _renderer(MakeRenderer<R>()), _random(7) {
    const auto atlas = _renderer->CreateTexture(MakeAtlas(), "atlas");
    for (int i = 0; i < 64; ++i) {
      _cells.push_back(Sprite{"cell", atlas,
                              Rect(float(i % 8 * kCell), float(i / 8 * kCell), float(kCell), float(kCell))});
    }
    const auto font = _text.OpenFont(std::filesystem::path(HICKORY_SOURCE_DIR) / "assets/Fonts/Andika-Regular.ttf", 36);
    for (int i = 0; i < kLabels; ++i) {
      const auto texture = _renderer->CreateTexture(font->Render("Label " + std::to_string(i) + ": 12:45"));
      _labels.push_back(Sprite::WholeTexture(texture));
    }

    // One full-screen page and four smaller panels above it.
    const Rect clips[kPanels] = {Rect(0, 0, kWidth, kHeight), Rect(40, 40, 560, 300), Rect(680, 40, 560, 300),
                                 Rect(40, 380, 560, 300), Rect(680, 380, 560, 300)};
    for (int p = 0; p < kPanels; ++p) {
      Panel panel{clips[p], {}, {}};
      for (int i = 0; i < kSprites / kPanels; ++i) {
        const bool turned = i % 5 == 0;
        panel.sprites.push_back({&_cells[_random.Range(0, 64)],
                                 {clips[p].x + _random.Range(0.0f, clips[p].width),
                                  clips[p].y + _random.Range(0.0f, clips[p].height)},
                                 turned ? _random.Range(0.0f, 360.0f) : 0.0f, _random.Range(0.25f, 0.9f),
                                 Color32{255, 255, 255, static_cast<std::uint8_t>(_random.Range(160, 256))}});
      }
      for (int i = 0; i < kLabels / kPanels; ++i) {
        panel.labels.push_back({&_labels[p * (kLabels / kPanels) + i],
                                {clips[p].x + _random.Range(60.0f, clips[p].width - 60.0f),
                                 clips[p].y + _random.Range(20.0f, clips[p].height - 20.0f)},
                                0.0f, 1.0f, Color32{30, 30, 90, 255}});
      }
      _panels.push_back(std::move(panel));
    }
  }

  void Draw() {
    _renderer->BeginFrame();
    _list.Clear();
    for (const Panel& panel : _panels) {
      _list.SetClip(panel.clip);
      for (const Item& item : panel.sprites) _list.AddQuad(item.sprite->texture.get(), Corners(*item.sprite, item));
      for (const Item& item : panel.labels) _list.AddQuad(item.sprite->texture.get(), Corners(*item.sprite, item));
    }
    _renderer->Submit(_list);
    _renderer->Finish();
  }

  R& Renderer() { return *_renderer; }

 private:
  std::unique_ptr<R> _renderer;
  engine::sdl::SdlTextRenderer _text;
  engine::Random _random;
  std::vector<Sprite> _cells;
  std::vector<Sprite> _labels;
  std::vector<Panel> _panels;
  engine::DrawList _list;
};

template <typename R>
void FullFrame(benchmark::State& state) {
  Frame<R> frame;
  frame.Draw();
  const long long texturesBefore = frame.Renderer().TexturesCreated();
  long long frames = 0;
  for (auto _ : state) {
    frame.Draw();
    ++frames;
  }
  state.counters["draw_calls"] = frame.Renderer().FrameStats().drawCalls;
  state.counters["textures_per_frame"] =
      static_cast<double>(frame.Renderer().TexturesCreated() - texturesBefore) / static_cast<double>(frames);
}
// The headless renderer (target: at most 8 ms).
void BM_FullFrame(benchmark::State& state) { FullFrame<engine::SoftwareRenderer>(state); }
// SDL's software renderer on the same frame, for comparison.
void BM_FullFrameSdlSoftware(benchmark::State& state) { FullFrame<engine::sdl::SdlRenderer>(state); }
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrameSdlSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
