#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

#include "engine/Color32.h"
#include "engine/DrawList.h"
#include "engine/Sprite.h"
#include "engine/SoftwareRenderer.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "tests/support/Golden.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::Rect;
using engine::Sprite;
using engine::Vector2;
using engine::Vertex;

// A small atlas drawn in code: a clock face on the left, an arrow (a hand
// pointing to 3 o'clock) on the right.
Image Atlas() {
  constexpr int kSide = 64;
  Image atlas(2 * kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r < 30) atlas.SetPixel(x, y, r > 27 ? Color(0.2f, 0.3f, 0.7f) : Color(1, 0.95f, 0.8f));
      // The arrow: a bar along the middle with a head at the right end.
      const int ax = x, ay = y - kSide / 2;
      const bool bar = ax > 4 && ax < 48 && std::abs(ay) <= 3;
      const bool head = ax >= 44 && ax < 62 && std::abs(ay) <= (62 - ax) / 2;
      if (bar || head) atlas.SetPixel(kSide + x, y, Color(0.8f, 0.1f, 0.1f));
    }
  }
  return atlas;
}

// Corners of a sprite placed at `at`, turned by `degrees`, scaled by `scale`.
std::array<Vertex, 4> Place(const Sprite& sprite, Vector2 at, float degrees, Vector2 scale, Color32 color) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(a), s = std::sin(a);
  const Vector2 size{sprite.rect.width * scale.x, sprite.rect.height * scale.y};
  const Vector2 pivot = Vector2::Scale(sprite.pivot, size);
  const Vector2 fractions[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::array<Vertex, 4> corners;
  for (int i = 0; i < 4; ++i) {
    const Vector2 local = Vector2::Scale(fractions[i], size) - pivot;
    corners[i] = {at + Vector2{c * local.x - s * local.y, s * local.x + c * local.y}, color, sprite.Uv(fractions[i])};
  }
  return corners;
}

TEST(RenderGolden, SpritesUnderEveryTransformTintsClipsAndText) {
  // What headless runs draw with.
  auto renderer = std::make_unique<engine::SoftwareRenderer>(320, 240);
  engine::sdl::SdlTextRenderer text;
  renderer->SetClearColor(Color(0.93f, 0.96f, 1.0f));
  renderer->BeginFrame();

  const auto atlas = renderer->CreateTexture(Atlas(), "atlas");
  Sprite face{"Face", atlas, Rect(0, 0, 64, 64)};
  Sprite hand{"Hand", atlas, Rect(64, 0, 64, 64), {4.0f / 64.0f, 0.5f}};

  engine::DrawList list;
  // A sky from blue at the bottom to white at the top: per-vertex colour.
  const Color32 blue{120, 170, 240, 255}, white{255, 255, 255, 255};
  list.AddQuad(nullptr, {Vertex{{0, 0}, blue, {}}, Vertex{{0, 240}, white, {}}, Vertex{{320, 240}, white, {}},
                         Vertex{{320, 0}, blue, {}}});

  // Clocks: plain, stretched, mirrored, and half transparent.
  list.AddQuad(atlas.get(), Place(face, {60, 170}, 0, {1.2f, 1.2f}, white));
  list.AddQuad(atlas.get(), Place(face, {160, 170}, 0, {1.5f, 0.8f}, white));
  list.AddQuad(atlas.get(), Place(face, {260, 170}, 0, {-1, 1}, Color32{255, 200, 200, 255}));
  list.AddQuad(atlas.get(), Place(face, {60, 60}, 0, {1, 1}, Color32{255, 255, 255, 110}));
  // Hands at ten past two: turned, flipped, pointing down.
  list.AddQuad(atlas.get(), Place(hand, {60, 170}, 30, {0.8f, 0.8f}, white));
  list.AddQuad(atlas.get(), Place(hand, {60, 170}, -60, {1.0f, 1.0f}, Color32{60, 60, 60, 255}));
  list.AddQuad(atlas.get(), Place(hand, {160, 170}, 90, {0.7f, -0.7f}, white));
  list.AddQuad(atlas.get(), Place(hand, {260, 170}, 180, {0.8f, 0.8f}, white));

  // A panel that clips a hand and a face reaching past its edges.
  list.SetClip(Rect(120, 20, 90, 70));
  list.AddQuad(nullptr, Place(Sprite{"", nullptr, Rect(0, 0, 90, 70), {0, 0}}, {120, 20}, 0, {1, 1},
                              Color32{255, 240, 120, 255}));
  list.AddQuad(atlas.get(), Place(face, {205, 40}, 15, {1, 1}, white));
  list.AddQuad(atlas.get(), Place(hand, {130, 50}, -20, {1.6f, 1.6f}, white));
  list.SetClip(std::nullopt);

  // A label: text rendered once into a texture, tinted by the vertex colour.
  const auto font = text.OpenFont(std::filesystem::path(HICKORY_SOURCE_DIR) / "assets/Fonts/Andika-Regular.ttf", 28);
  ASSERT_TRUE(font);
  const auto label = renderer->CreateTexture(font->Render("12:45"), "label");
  const Sprite labelSprite = Sprite::WholeTexture(label);
  list.AddQuad(label.get(), Place(labelSprite, {265, 60}, 0, {1, 1}, Color32{40, 90, 40, 255}));
  list.AddQuad(label.get(), Place(labelSprite, {265, 25}, 10, {1, 1}, Color32{160, 40, 160, 255}));

  renderer->Submit(list);
  EXPECT_TRUE(testing_support::MatchesGolden(renderer->ReadPixels(), "engine-drawing"));
}

}  // namespace
