/*
 * Draws small scenes with the software renderer and checks the pixels it reads back. A frame goes
 * through BeginFrame, Submit and ReadPixels; the fixture opens a black one for each test, and a
 * test that changes the clear colour begins the frame again. Positions count y from the bottom
 * while image rows run from the top, so most checks go through At, which flips the row. The last
 * tests leave the renderer out and compare premultiplied texels and their smaller levels with
 * plain arithmetic, including levels requested by several threads at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/Color32.h"
#include "engine/DrawList.h"
#include "engine/SoftwareRenderer.h"
#include "tests/engine/UprightQuad.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::DrawList;
using engine::Image;
using engine::Rect;
using engine::SoftwareRenderer;
using engine::Vector2;
using engine::Vertex;
using testing_support::Box;

const Color32 kWhite{255, 255, 255, 255};

// The quad turned by `degrees` about its centre.
std::array<Vertex, 4> Turned(std::array<Vertex, 4> quad, float degrees) {
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre. Texture coordinates
  // and colours stay with their corners, so a picture turns along with its quad.
  const Vector2 centre = (quad[0].position + quad[2].position) * 0.5f;
  const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  for (Vertex& v : quad) {
    const Vector2 d = v.position - centre;
    v.position = centre + Vector2{c * d.x - s * d.y, s * d.x + c * d.y};
  }
  return quad;
}

// Row 0 of the image is the top of the screen, so a y of 0 reads the last row. The position is not
// checked and must lie inside the frame.
Color32 At(const Image& frame, int x, int yFromBottom) {
  const std::uint8_t* p = frame.Row(frame.Height() - 1 - yFromBottom) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

class RenderSoftwareTest : public ::testing::Test {
 protected:
  SoftwareRenderer renderer{64, 64};
  DrawList list;

  void SetUp() override {
    renderer.SetClearColor(Color::Black());
    renderer.BeginFrame();
  }
};

TEST_F(RenderSoftwareTest, ATranslucentQuadIsBlendedOnceEverywhereDiagonalAndSharedEdgesIncluded) {
  const Color32 half{255, 255, 255, 128};
  list.AddQuad(nullptr, Box(4.3f, 4.3f, 30.7f, 30.7f, half));
  list.AddQuad(nullptr, Box(30.7f, 4.3f, 50.2f, 30.7f, half));  // shares the edge x = 30.7
  // Its lowest corner reaches down to about y = 31.4, above the other two quads, so nowhere should
  // colour be blended twice.
  list.AddQuad(nullptr, Turned(Box(20, 36, 44, 60, half), 33));
  renderer.Submit(list);
  const Image frame = renderer.ReadPixels();

  int seen = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Color32 c = At(frame, x, y);
      // Black, or white at half opacity over black: never blended twice (64).
      ASSERT_TRUE(c.r == 0 || std::abs(c.r - 128) <= 1) << x << "," << y << " is " << int(c.r);
      // A gap reads 0 and passes the check above, so the covered pixels are counted to catch
      // missing ones.
      seen += c.r > 0;
    }
  }
  // The areas, give or take their outlines' pixels.
  const float area = 26.4f * 26.4f + 19.5f * 26.4f + 24 * 24;
  // The areas add up to about 1788 pixels, so the count may be off by about 72.
  EXPECT_NEAR(seen, area, 0.04 * area);
}

TEST(RenderSoftwareBands, ALargeFrameDrawnInBandsHasNoSeamAtTheirEdges) {
  // 1280 x 720 is drawn in bands of rows on several threads; quads that
  // cross the bands' edges must still cover each pixel once.
  SoftwareRenderer renderer(1280, 720);
  renderer.SetClearColor(Color::Black());
  renderer.BeginFrame();
  const Color32 half{255, 255, 255, 128};
  DrawList list;
  for (int i = 0; i < 12; ++i) {
    // At a tilt of 3 degrees a quad is about 83 pixels across, less than the 100 between
    // neighbours, so no two overlap and any pixel blended twice is a fault of the drawing.
    const float x = 40.0f + 100.0f * i, y = 30.0f + 50.0f * (i % 5);
    list.AddQuad(nullptr, Turned(Box(x, y, x + 60.3f, y + 430.6f, half), 3.0f * static_cast<float>(i % 3 - 1)));
  }
  renderer.Submit(list);
  const Image frame = renderer.ReadPixels();
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const std::uint8_t r = frame.Row(y)[4 * x];
      ASSERT_TRUE(r == 0 || std::abs(r - 128) <= 1) << x << "," << y << " is " << int(r);
    }
  }
}

TEST_F(RenderSoftwareTest, SubmittedListsAndTexturesMayGoBeforeTheFrameIsDrawn) {
  auto texture = renderer.CreateTexture(Image(2, 2, Color(0, 1, 0, 1)), "green");
  list.AddQuad(texture.get(), Box(0, 0, 32, 32));
  renderer.Submit(list);
  // The list is emptied and filled again after Submit, which must leave the submitted frame as it
  // was.
  list.Clear();
  list.AddQuad(nullptr, Box(32, 32, 64, 64, Color32{255, 0, 0, 255}));
  texture.reset();  // the frame keeps what it needs of the pixels

  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(At(frame, 10, 10), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(At(frame, 50, 50), (Color32{0, 0, 0, 255}));  // never submitted
}

TEST_F(RenderSoftwareTest, ReadingTwiceDrawsOnceAndANewFrameStartsCleared) {
  list.AddQuad(nullptr, Box(0, 0, 64, 64, Color32{255, 255, 255, 128}));
  renderer.Submit(list);
  EXPECT_EQ(At(renderer.ReadPixels(), 5, 5).r, 128);
  // Drawing the list again on the second read would raise this pixel from 128 to about 192.
  EXPECT_EQ(At(renderer.ReadPixels(), 5, 5).r, 128);
  renderer.BeginFrame();
  // The quad is not submitted again, so anything left here would come from the old frame.
  EXPECT_EQ(At(renderer.ReadPixels(), 5, 5).r, 0);
}

TEST_F(RenderSoftwareTest, APictureDrawnSmallAveragesItsDetailInsteadOfPickingPixels) {
  // One-pixel stripes, black and white, shown at a quarter of their size:
  // every screen pixel covers four stripes and should be grey.
  Image stripes(128, 128);
  for (int y = 0; y < 128; ++y) {
    // Picking a single texel for each screen pixel would give pure black or white, never a value
    // near 128.
    for (int x = 0; x < 128; ++x) stripes.SetPixel(x, y, x % 2 ? Color::White() : Color::Black());
  }
  const auto texture = renderer.CreateTexture(stripes, "stripes");
  list.AddQuad(texture.get(), Box(0, 0, 32, 32));
  list.AddQuad(texture.get(), Turned(Box(32, 32, 64, 64), 20));
  renderer.Submit(list);
  const Image frame = renderer.ReadPixels();
  // Two points in the upright quad and two in the turned one.
  for (const Vector2 p : {Vector2{8, 8}, Vector2{20, 25}, Vector2{48, 48}, Vector2{44, 52}}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_NEAR(At(frame, int(p.x), int(p.y)).g, 128, 12);
  }
}

TEST_F(RenderSoftwareTest, APictureDrawnLargeIsSmoothWithLinearAndBlockyWithPoint) {
  Image two(2, 1);
  two.SetPixel(0, 0, Color::Black());
  two.SetPixel(1, 0, Color::White());
  const auto smooth = renderer.CreateTexture(two, "smooth");
  const auto blocky = renderer.CreateTexture(two, "blocky");
  blocky->SetFilter(engine::TextureFilter::Point);
  list.AddQuad(smooth.get(), Box(0, 0, 64, 20));
  list.AddQuad(blocky.get(), Box(0, 40, 64, 60));
  renderer.Submit(list);
  const Image frame = renderer.ReadPixels();

  // Linear: a ramp between the two texel centres (x 16 to 48).
  EXPECT_EQ(At(frame, 8, 10).r, 0);
  // Pixel 32 has its centre at 32.5, just past halfway between the texel centres: 16.5 / 32 of 255
  // is about 131.
  EXPECT_NEAR(At(frame, 32, 10).r, 128, 6);
  EXPECT_EQ(At(frame, 56, 10).r, 255);
  EXPECT_LT(At(frame, 24, 10).r, At(frame, 40, 10).r);
  // Point: two blocks.
  EXPECT_EQ(At(frame, 31, 50).r, 0);
  EXPECT_EQ(At(frame, 32, 50).r, 255);
}

TEST_F(RenderSoftwareTest, VertexColoursBlendAcrossTheQuad) {
  const Color32 blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  list.AddQuad(nullptr, {Vertex{{0, 0}, blue, {}}, Vertex{{0, 64}, white, {}}, Vertex{{64, 64}, white, {}},
                         Vertex{{64, 0}, blue, {}}});
  renderer.Submit(list);
  const Image frame = renderer.ReadPixels();
  // Pixel centres lie half a pixel up: row 1 is at 1.5 / 64, about 6 of 255, and row 62 at 62.5 /
  // 64, about 249. The limits leave room for that.
  EXPECT_LT(At(frame, 10, 1).r, 10);
  EXPECT_NEAR(At(frame, 10, 32).r, 128, 5);
  EXPECT_GT(At(frame, 10, 62).r, 245);
  EXPECT_EQ(At(frame, 10, 32).b, 255);
  EXPECT_EQ(At(frame, 3, 32), At(frame, 60, 32));  // nothing changes across
}

TEST_F(RenderSoftwareTest, TintedTranslucentPictureOverAColour) {
  const auto texture = renderer.CreateTexture(Image(4, 4, Color(1, 1, 1, 0.5f)), "half");
  list.AddQuad(nullptr, Box(0, 0, 64, 64, Color32{0, 0, 255, 255}));
  list.AddQuad(texture.get(), Box(0, 0, 64, 64, Color32{255, 0, 0, 128}));  // red, at half: a quarter in all
  renderer.Submit(list);
  const Color32 c = At(renderer.ReadPixels(), 30, 30);
  // The opacity is 0.5 * 128 / 255, about a quarter. Red becomes a quarter of 255, and three
  // quarters of the blue remain.
  EXPECT_NEAR(c.r, 64, 2);
  EXPECT_EQ(c.g, 0);
  EXPECT_NEAR(c.b, 191, 2);
}

TEST_F(RenderSoftwareTest, AClearScreenReadsBackWithStraightAlpha) {
  renderer.SetClearColor(Color::Clear());
  // The fixture has already begun a black frame, so it takes a new one for the clear colour to
  // apply.
  renderer.BeginFrame();
  list.AddQuad(nullptr, Box(0, 0, 64, 64, Color32{200, 100, 50, 128}));
  renderer.Submit(list);
  const Color32 c = At(renderer.ReadPixels(), 30, 30);
  // Red multiplied by its alpha would read about 100. Getting 200 back means dividing by alpha,
  // and the rounding on the way costs a unit or so.
  EXPECT_NEAR(c.r, 200, 2);
  EXPECT_NEAR(c.g, 100, 2);
  EXPECT_NEAR(c.b, 50, 2);
  EXPECT_EQ(c.a, 128);
}

TEST_F(RenderSoftwareTest, PicturesSampledPastTheirEdgesRepeatTheEdge) {
  // Texture coordinates beyond 0..1 clamp to the edge texels.
  Image two(2, 1);
  two.SetPixel(0, 0, Color(1, 0, 0, 1));
  two.SetPixel(1, 0, Color(0, 0, 1, 1));
  const auto texture = renderer.CreateTexture(two, "edges");
  std::array<Vertex, 4> quad = Box(0, 0, 64, 64);
  // Stretches u from 0..1 to -1..2, so the picture fills the middle third of the quad. Pixel 2
  // samples at about -0.88 and pixel 62 at about 1.93, both well outside it.
  for (Vertex& v : quad) v.uv = {v.uv.x * 3.0f - 1.0f, v.uv.y};
  list.AddQuad(texture.get(), quad);
  renderer.Submit(list);
  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(At(frame, 2, 30), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(frame, 62, 30), (Color32{0, 0, 255, 255}));
}

TEST_F(RenderSoftwareTest, ResizeGivesAClearedFrameOfTheNewSize) {
  renderer.Resize(10, 7);
  EXPECT_EQ(renderer.OutputWidth(), 10);
  EXPECT_EQ(renderer.OutputHeight(), 7);
  // There is no BeginFrame after the resize: the new frame must already be cleared, with the
  // colour set in SetUp.
  const Image frame = renderer.ReadPixels();
  EXPECT_EQ(frame.Width(), 10);
  EXPECT_EQ(frame.Height(), 7);
  EXPECT_EQ(At(frame, 9, 6), (Color32{0, 0, 0, 255}));
}

// Every colour byte with every alpha (at 256 x 256 and more), in pictures
// whose sides are not a multiple of the texels converted at a time.
Image EveryColourWithEveryAlpha(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.Row(y) + x * 4;
      p[0] = static_cast<std::uint8_t>(x % 256);
      // Green falls while red rises, so swapped channels show.
      p[1] = static_cast<std::uint8_t>(255 - x % 256);
      p[2] = static_cast<std::uint8_t>((x * 7 + y) % 256);
      // One alpha for each row, so all pairs need at least 256 rows and 256 columns.
      p[3] = static_cast<std::uint8_t>(y % 256);
    }
  }
  return image;
}

std::uint32_t PremultipliedWord(const std::uint8_t* p) {
  // Adding 127 before dividing rounds to the nearest whole number: a colour of 1 at alpha 128
  // gives 255 / 255 = 1, but at alpha 127 it gives 254 / 255 = 0.
  const auto scale = [a = std::uint32_t{p[3]}](std::uint32_t c) { return (c * a + 127) / 255; };
  // Red goes into the lowest byte and alpha, unscaled, into the highest.
  return scale(p[0]) | (scale(p[1]) << 8) | (scale(p[2]) << 16) | (std::uint32_t{p[3]} << 24);
}

std::uint32_t MeanOfFour(const engine::PremultipliedPixels& from, int x, int y) {
  // On an odd side the last texel stands in for its missing neighbour: at a width of 37, texel 18
  // averages column 36 with itself.
  const int x1 = std::min(2 * x + 1, from.width - 1), y1 = std::min(2 * y + 1, from.height - 1);
  const std::uint32_t t[4] = {from.At(2 * x, 2 * y), from.At(x1, 2 * y), from.At(2 * x, y1), from.At(x1, y1)};
  std::uint32_t word = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // Starting at 2 makes the division by 4 round to nearest, halves upwards. The sum is at most
    // 1022, so the result stays within 255 and cannot spill into the next byte.
    std::uint32_t sum = 2;
    for (const std::uint32_t w : t) sum += (w >> shift) & 0xFF;
    word |= (sum / 4) << shift;
  }
  return word;
}

TEST(SoftwareTexture, EveryTexelIsPremultipliedExactlyAndEveryLevelIsTheMeanOfFour) {
  // Odd sides exercise the repeated last texel, and the first size is large enough for every pair
  // of colour and alpha.
  for (const auto& [width, height] : {std::pair{257, 259}, std::pair{37, 21}, std::pair{3, 1}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    const Image image = EveryColourWithEveryAlpha(width, height);
    const engine::PremultipliedPixels pixels = engine::PremultipliedPixels::From(image);
    ASSERT_EQ(pixels.width, width);
    ASSERT_EQ(pixels.height, height);
    // Runs one texel past each side, because the pixels carry a border there.
    for (int y = -1; y <= height; ++y) {
      for (int x = -1; x <= width; ++x) {
        // The border repeats the nearest edge texel.
        const int ix = std::clamp(x, 0, width - 1), iy = std::clamp(y, 0, height - 1);
        ASSERT_EQ(pixels.At(x, y), PremultipliedWord(image.Row(iy) + ix * 4)) << x << "," << y;
      }
    }
    // Each level is checked against the one before it, so an error is reported at the level where
    // it starts.
    for (int n = 1; n < pixels.LevelCount(); ++n) {
      const engine::PremultipliedPixels& from = pixels.Level(n - 1);
      const engine::PremultipliedPixels& level = pixels.Level(n);
      ASSERT_EQ(level.width, (from.width + 1) / 2);
      for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) ASSERT_EQ(level.At(x, y), MeanOfFour(from, x, y)) << n << ": " << x << "," << y;
      }
    }

    // Handing the image over gives the same texels, and takes its pixels.
    Image handed = image;
    const engine::PremultipliedPixels taken = engine::PremultipliedPixels::From(std::move(handed));
    // Reading the moved-from image is intended here: it must have given up its pixels and not been
    // copied.
    EXPECT_TRUE(handed.Empty());
    ASSERT_EQ(taken.LevelCount(), pixels.LevelCount());
    for (int n = 0; n < pixels.LevelCount(); ++n) {
      const auto& a = pixels.Level(n);
      const auto& b = taken.Level(n);
      EXPECT_TRUE(std::equal(a.words.get(), a.words.get() + a.WordCount(), b.words.get())) << "level " << n;
    }
  }
}

TEST(SoftwareTexture, SmallerLevelsAreMadeOnlyWhenFirstAskedForAndOnceWhoeverAsks) {
  const engine::PremultipliedPixels pixels = engine::PremultipliedPixels::From(EveryColourWithEveryAlpha(300, 200));
  ASSERT_EQ(pixels.LevelCount(), 5);  // 300, 150, 75, 38, 19 wide; the next would be under 16
  EXPECT_EQ(pixels.LevelsMade(), 0) << "a picture drawn at its size holds no smaller copy";
  EXPECT_EQ(&pixels.Level(0), &pixels);
  // A level number past the end is clamped, so a very small picture can ask for any level.
  EXPECT_EQ(&pixels.Level(9), &pixels.Level(4)) << "beyond the last level is the last";

  // The threads that draw one frame may all want the same level at once.
  const engine::PremultipliedPixels fresh = engine::PremultipliedPixels::From(EveryColourWithEveryAlpha(300, 200));
  // One slot for each thread, so no two threads write to the same element.
  std::vector<const engine::PremultipliedPixels*> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    // Half the threads want level 2 and half level 3, which is built from level 2, so making one
    // level can overlap with a request for the other. The index is captured by value because the
    // loop goes on changing it.
    threads.emplace_back([&, t] { seen[t] = &fresh.Level(t % 2 == 0 ? 2 : 3); });
  }
  for (std::thread& thread : threads) thread.join();
  // The same address for every asker shows that no thread was given a copy of its own.
  for (std::size_t t = 0; t < seen.size(); ++t) EXPECT_EQ(seen[t], &fresh.Level(t % 2 == 0 ? 2 : 3));
  // Level 3 needs levels 1 and 2 first, which makes three. Level 4 was not requested and must not
  // exist yet.
  EXPECT_EQ(fresh.LevelsMade(), 3);
  EXPECT_EQ(fresh.Level(2).width, 75);
}

}  // namespace
