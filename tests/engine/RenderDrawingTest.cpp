#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/Color32.h"
#include "engine/DrawList.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::DrawList;
using engine::Image;
using engine::Rect;
using engine::Vector2;
using engine::Vertex;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kYellow{255, 255, 0, 255};
const Color32 kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};

// Top-left red, top-right green, bottom-left blue, bottom-right yellow, as
// the picture's rows run (top row first). Large enough that the software
// renderer's triangles, which may sample up to one texel off, still land in
// the right quadrant.
Image Quadrants() {
  constexpr int kSide = 16;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool top = y < kSide / 2, left = x < kSide / 2;
      image.SetPixel(x, y, (top ? (left ? kRed : kGreen) : (left ? kBlue : kYellow)).ToColor());
    }
  }
  return image;
}

// A quad's corners (bottom-left, top-left, top-right, bottom-right) from a
// centre, half-size and a 2x2 linear map, with the whole texture on it.
std::array<Vertex, 4> Quad(Vector2 center, Vector2 half, std::array<float, 4> m = {1, 0, 0, 1},
                           Color32 color = kWhite) {
  const Vector2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  const Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  std::array<Vertex, 4> corners;
  for (int i = 0; i < 4; ++i) {
    const Vector2 p{m[0] * local[i].x + m[1] * local[i].y, m[2] * local[i].x + m[3] * local[i].y};
    corners[i] = {center + p, color, uv[i]};
  }
  return corners;
}

// The two renderers that draw without a screen, behind one face: ours
// (headless runs) and SDL's geometry renderer (windows), offscreen.
struct SoftwareTarget {
  std::unique_ptr<engine::SoftwareRenderer> renderer;
  static SoftwareTarget Make(int width, int height) {
    return {std::make_unique<engine::SoftwareRenderer>(width, height)};
  }
  void BeginFrame() { renderer->BeginFrame(); }
  Image ReadPixels() { return renderer->ReadPixels(); }
  bool Resize(int width, int height) {
    renderer->Resize(width, height);
    return true;
  }
};

struct SdlTarget {
  std::unique_ptr<engine::sdl::SdlRenderer> renderer;
  static SdlTarget Make(int width, int height) { return {engine::sdl::SdlRenderer::Offscreen(width, height)}; }
  void BeginFrame() { renderer->BeginFrame(); }
  Image ReadPixels() { return renderer->ReadPixels(); }
  bool Resize(int width, int height) { return renderer->ResizeOffscreen(width, height); }
};

template <typename Target>
class RenderDrawingTest : public ::testing::Test {
 protected:
  Target target = Target::Make(kWidth, kHeight);
  engine::Renderer* renderer = target.renderer.get();
  DrawList list;

  void SetUp() override {
    ASSERT_TRUE(renderer);
    renderer->SetClearColor(Color::Black());
    target.BeginFrame();
  }

  // The pixel at x from the left, y from the BOTTOM of the screen.
  Color32 At(const Image& frame, int x, int y) const {
    const std::uint8_t* p = frame.Row(frame.Height() - 1 - y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  Image Draw() {
    renderer->Submit(list);
    return target.ReadPixels();
  }
};

using Targets = ::testing::Types<SoftwareTarget, SdlTarget>;
TYPED_TEST_SUITE(RenderDrawingTest, Targets);

TYPED_TEST(RenderDrawingTest, ScreenOriginIsTheBottomLeftAndTheTextureTopIsUp) {
  const auto texture = this->renderer->CreateTexture(Quadrants(), "quadrants");
  texture->SetFilter(engine::TextureFilter::Point);
  // A 20x20 quad in the lower-left part of the screen.
  this->list.AddQuad(texture.get(), Quad({10, 10}, {10, 10}));
  const Image frame = this->Draw();

  EXPECT_EQ(this->At(frame, 4, 15), kRed);     // upper left
  EXPECT_EQ(this->At(frame, 15, 15), kGreen);  // upper right
  EXPECT_EQ(this->At(frame, 4, 4), kBlue);     // lower left
  EXPECT_EQ(this->At(frame, 15, 4), kYellow);  // lower right
  EXPECT_EQ(this->At(frame, 30, 30), kBlack);  // nothing drawn there
}

struct Transform {
  const char* name;
  std::array<float, 4> m;
  // Colours seen at the upper-left, upper-right, lower-left and lower-right of the drawn square.
  std::array<Color32, 4> seen;
};

TYPED_TEST(RenderDrawingTest, MirroredFlippedAndRotatedQuadsShowTheTextureTransformed) {
  const auto texture = this->renderer->CreateTexture(Quadrants(), "quadrants");
  texture->SetFilter(engine::TextureFilter::Point);
  const Transform cases[] = {
      {"identity", {1, 0, 0, 1}, {kRed, kGreen, kBlue, kYellow}},
      {"mirrored (scale x -1)", {-1, 0, 0, 1}, {kGreen, kRed, kYellow, kBlue}},
      {"flipped (scale y -1)", {1, 0, 0, -1}, {kBlue, kYellow, kRed, kGreen}},
      {"both (rotated 180)", {-1, 0, 0, -1}, {kYellow, kBlue, kGreen, kRed}},
      // Counter-clockwise by 90 degrees: the texture's top-left goes to the lower left.
      {"rotated 90", {0, -1, 1, 0}, {kGreen, kYellow, kRed, kBlue}},
      {"non-uniform scale 2 x 0.5", {2, 0, 0, 0.5f}, {kRed, kGreen, kBlue, kYellow}},
  };
  for (const Transform& t : cases) {
    SCOPED_TRACE(t.name);
    this->target.BeginFrame();
    this->list.Clear();
    this->list.AddQuad(texture.get(), Quad({32, 24}, {10, 10}, t.m));
    const Image frame = this->Draw();
    // Probe inside each quadrant of the drawn area's bounds.
    const float sx = std::fabs(t.m[0] + t.m[1]) * 5, sy = std::fabs(t.m[2] + t.m[3]) * 5;
    const int dx = static_cast<int>(sx), dy = static_cast<int>(sy);
    EXPECT_EQ(this->At(frame, 32 - dx, 24 + dy), t.seen[0]);
    EXPECT_EQ(this->At(frame, 32 + dx, 24 + dy), t.seen[1]);
    EXPECT_EQ(this->At(frame, 32 - dx, 24 - dy), t.seen[2]);
    EXPECT_EQ(this->At(frame, 32 + dx, 24 - dy), t.seen[3]);
  }
}

TYPED_TEST(RenderDrawingTest, VertexColourTintsAndItsAlphaBlendsOverWhatIsBelow) {
  const auto white = this->renderer->CreateTexture(Image(4, 4, Color::White()), "white");
  this->list.AddQuad(nullptr, Quad({32, 24}, {32, 24}, {1, 0, 0, 1}, kBlue));
  this->list.AddQuad(white.get(), Quad({16, 24}, {8, 8}, {1, 0, 0, 1}, Color32{255, 0, 0, 255}));
  this->list.AddQuad(white.get(), Quad({48, 24}, {8, 8}, {1, 0, 0, 1}, Color32{255, 255, 255, 128}));
  const Image frame = this->Draw();

  EXPECT_EQ(this->At(frame, 16, 24), kRed);
  const Color32 half = this->At(frame, 48, 24);  // white at half opacity over blue
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.g, 128, 2);
  EXPECT_NEAR(half.b, 255, 2);
  EXPECT_EQ(this->At(frame, 2, 2), kBlue);
}

TYPED_TEST(RenderDrawingTest, ClipRectangleKeepsDrawingInsideIt) {
  this->list.SetClip(Rect(8, 4, 16, 10));  // bottom-left origin, like everything else
  this->list.AddQuad(nullptr, Quad({32, 24}, {32, 24}, {1, 0, 0, 1}, kGreen));
  this->list.SetClip(Rect(40, 40, 0, 5));  // nothing visible
  this->list.AddQuad(nullptr, Quad({32, 24}, {32, 24}, {1, 0, 0, 1}, kRed));
  const Image frame = this->Draw();

  EXPECT_EQ(this->At(frame, 8, 4), kGreen);
  EXPECT_EQ(this->At(frame, 23, 13), kGreen);
  EXPECT_EQ(this->At(frame, 7, 4), kBlack);
  EXPECT_EQ(this->At(frame, 24, 13), kBlack);
  EXPECT_EQ(this->At(frame, 8, 14), kBlack);
  EXPECT_EQ(this->At(frame, 8, 3), kBlack);
  EXPECT_EQ(this->At(frame, 40, 42), kBlack);
}

TYPED_TEST(RenderDrawingTest, ConsecutiveQuadsOfOneTextureAndClipAreOneDrawCall) {
  const auto a = this->renderer->CreateTexture(Image(2, 2, Color::White()), "a");
  const auto b = this->renderer->CreateTexture(Image(2, 2, Color::White()), "b");
  for (int i = 0; i < 100; ++i) this->list.AddQuad(a.get(), Quad({float(i % 60), 5}, {1, 1}));
  EXPECT_EQ(this->list.Batches().size(), 1u);
  this->list.AddQuad(b.get(), Quad({5, 5}, {1, 1}));
  this->list.AddQuad(a.get(), Quad({5, 5}, {1, 1}));
  this->list.SetClip(Rect(0, 0, 10, 10));
  this->list.AddQuad(a.get(), Quad({5, 5}, {1, 1}));
  EXPECT_EQ(this->list.Batches().size(), 4u);

  this->Draw();
  EXPECT_EQ(this->renderer->FrameStats().drawCalls, 4);
  EXPECT_EQ(this->renderer->FrameStats().triangles, 206);
  this->target.BeginFrame();
  EXPECT_EQ(this->renderer->FrameStats().drawCalls, 0);
}

TYPED_TEST(RenderDrawingTest, TrianglesOutsideTheirVerticesAreDropped) {
  const std::array<Vertex, 3> triangle = {
      Vertex{{0, 0}, kRed, {}}, Vertex{{0, 40}, kRed, {}}, Vertex{{40, 0}, kRed, {}}};
  const std::int32_t indices[] = {0, 1, 2, 0, 1, 7, 2, 1};
  this->list.AddTriangles(nullptr, triangle, indices);
  EXPECT_EQ(this->list.Indices().size(), 3u);
  const Image frame = this->Draw();
  EXPECT_EQ(this->At(frame, 5, 5), kRed);
  EXPECT_EQ(this->At(frame, 35, 35), kBlack);
}

TYPED_TEST(RenderDrawingTest, EmptyAndForeignTexturesDrawNothing) {
  engine::LogCapture log;
  const auto empty = this->renderer->CreateTexture(Image(), "nothing");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Empty());
  // A texture of another SDL renderer belongs to neither of these.
  auto other = SdlTarget::Make(8, 8);
  const auto foreign = other.renderer->CreateTexture(Image(2, 2, Color::White()), "foreign");

  this->list.AddQuad(empty.get(), Quad({32, 24}, {30, 20}));
  this->list.AddQuad(foreign.get(), Quad({32, 24}, {30, 20}));
  const Image frame = this->Draw();
  EXPECT_EQ(this->At(frame, 32, 24), kBlack);
  EXPECT_EQ(this->renderer->FrameStats().drawCalls, 0);
}

TYPED_TEST(RenderDrawingTest, TexturesOutliveTheirRendererHarmlessly) {
  auto texture = this->renderer->CreateTexture(Image(2, 2, Color::White()), "kept");
  this->target.renderer.reset();
  texture->SetFilter(engine::TextureFilter::Point);
  EXPECT_EQ(texture->Width(), 2);
  texture.reset();  // no crash, nothing freed twice (the sanitizers watch)
  this->target = TypeParam::Make(kWidth, kHeight);
  this->renderer = this->target.renderer.get();
}

TYPED_TEST(RenderDrawingTest, ResizingTheOffscreenTargetKeepsTheTextures) {
  const auto texture = this->renderer->CreateTexture(Quadrants(), "quadrants");
  texture->SetFilter(engine::TextureFilter::Point);
  ASSERT_TRUE(this->target.Resize(100, 30));
  EXPECT_EQ(this->renderer->OutputWidth(), 100);
  EXPECT_EQ(this->renderer->OutputHeight(), 30);
  this->target.BeginFrame();
  this->list.AddQuad(texture.get(), Quad({90, 20}, {10, 10}));
  const Image frame = this->Draw();
  ASSERT_EQ(frame.Width(), 100);
  EXPECT_EQ(this->At(frame, 95, 25), kGreen);
  EXPECT_EQ(this->At(frame, 85, 15), kBlue);
}

TYPED_TEST(RenderDrawingTest, TextureCountShowsEveryTextureMade) {
  const long long before = this->renderer->TexturesCreated();
  this->renderer->CreateTexture(Image(1, 1, Color::White()));
  this->renderer->CreateTexture(Image(1, 1, Color::White()));
  this->renderer->CreateTexture(Image());  // empty: nothing made
  EXPECT_EQ(this->renderer->TexturesCreated(), before + 2);
  EXPECT_EQ(this->renderer->FrameStats().texturesCreated, 2);
}

// An atlas of 64 x 64 pixels, opaque white but for one sprite: blocks of 8
// pixels in four colours, at pixels 16..47 across and 8..31 down.
constexpr int kAtlasSide = 64;
const Rect kSpriteRect(16, kAtlasSide - 32, 32, 24);  // as a sprite description gives it: y up from the bottom

Image SpriteAtlas() {
  Image atlas(kAtlasSide, kAtlasSide, Color::White());
  const Color32 blocks[4] = {kRed, kGreen, kBlue, kYellow};
  for (int y = 8; y < 32; ++y) {
    for (int x = 16; x < 48; ++x) atlas.SetPixel(x, y, blocks[(x / 8 + y / 8) % 4].ToColor());
  }
  return atlas;
}

// The sprite drawn with its bottom-left corner at `at`, `scale` screen pixels a picture pixel.
std::array<Vertex, 4> SpriteQuad(const engine::Sprite& sprite, Vector2 at, float scale) {
  const Vector2 size = sprite.rect.Size() * scale;
  const Vector2 fractions[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::array<Vertex, 4> corners;
  for (int i = 0; i < 4; ++i) {
    corners[i] = {at + Vector2{size.x * fractions[i].x, size.y * fractions[i].y}, kWhite, sprite.Uv(fractions[i])};
  }
  return corners;
}

TYPED_TEST(RenderDrawingTest, ASpriteOfAReducedTextureLandsWhereTheFullOneDoes) {
  const Image atlas = SpriteAtlas();
  engine::Sprite full{"full", this->renderer->CreateTexture(atlas, "full"), kSpriteRect};
  // Halved, and at three quarters, where texels do not fall on whole screen pixels.
  for (const float detail : {0.5f, 0.75f}) {
    SCOPED_TRACE(testing::Message() << "detail " << detail);
    const Image reduced = engine::DecodeImage(engine::EncodePng(atlas), "atlas", detail);
    ASSERT_EQ(reduced.Width(), static_cast<int>(kAtlasSide * detail));
    engine::Sprite half{"reduced", this->renderer->CreateTexture(reduced, "reduced", engine::PictureSize{kAtlasSide, kAtlasSide}),
                        kSpriteRect};
    // Sizes, sprite rectangles and texture coordinates stay in the picture's pixels.
    EXPECT_EQ(half.texture->Width(), kAtlasSide);
    EXPECT_EQ(half.texture->Height(), kAtlasSide);
    EXPECT_EQ(half.Uv({1, 1}), full.Uv({1, 1}));

    // At half size, as the art is shown on a small screen, and at its own size.
    for (const float scale : {0.5f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale);
      const auto draw = [&](const engine::Sprite& sprite) {
        this->target.BeginFrame();
        this->list.Clear();
        this->list.AddQuad(sprite.texture.get(), SpriteQuad(sprite, {6, 4}, scale));
        return this->Draw();
      };
      const Image fromFull = draw(full);
      const Image fromHalf = draw(half);
      int covered = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const bool a = this->At(fromFull, x, y) != kBlack, b = this->At(fromHalf, x, y) != kBlack;
          ASSERT_EQ(a, b) << "pixel " << x << "," << y;
          covered += a ? 1 : 0;
          // Nothing of the atlas around the sprite shows along its edges.
          EXPECT_NE(this->At(fromHalf, x, y), kWhite) << "pixel " << x << "," << y;
        }
      }
      EXPECT_EQ(covered, static_cast<int>(32 * scale) * static_cast<int>(24 * scale));
      // The middle of each block of colour.
      for (int by = 0; by < 3; ++by) {
        for (int bx = 0; bx < 4; ++bx) {
          const int x = 6 + static_cast<int>((bx * 8 + 4) * scale), y = 4 + static_cast<int>((by * 8 + 4) * scale);
          SCOPED_TRACE(testing::Message() << "block " << bx << "," << by);
          const Color32 a = this->At(fromFull, x, y), b = this->At(fromHalf, x, y);
          EXPECT_NEAR(a.r, b.r, 8);
          EXPECT_NEAR(a.g, b.g, 8);
          EXPECT_NEAR(a.b, b.b, 8);
        }
      }
    }
  }
}

TEST(Sprite, UvOfTheRectWithTheOriginAtTheTextureBottom) {
  auto renderer = engine::sdl::SdlRenderer::Offscreen(4, 4);
  engine::Sprite sprite;
  sprite.texture = renderer->CreateTexture(Image(200, 100, Color::White()));
  sprite.rect = Rect(50, 10, 100, 40);  // from x 50 to 150, from 10 to 50 above the bottom
  sprite.pixelsPerUnit = 50;

  EXPECT_EQ(sprite.Uv({0, 0}), Vector2(0.25f, 0.9f));
  EXPECT_EQ(sprite.Uv({1, 1}), Vector2(0.75f, 0.5f));
  EXPECT_EQ(sprite.WorldSize(), Vector2(2, 0.8f));
  EXPECT_FALSE(sprite.Empty());

  const engine::Sprite whole = engine::Sprite::WholeTexture(sprite.texture, "whole");
  EXPECT_EQ(whole.rect, Rect(0, 0, 200, 100));
  EXPECT_EQ(whole.Uv({0, 1}), Vector2(0, 0));
  EXPECT_TRUE(engine::Sprite().Empty());
}

}  // namespace
