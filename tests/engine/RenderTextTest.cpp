/*
 * Checks text rendering through the engine's Font interface, using the SDL text renderer and the
 * Andika font file from the source tree. Each test opens a font by file or by bytes, then compares
 * what it measures with the image it draws. The tests cover size, colour and coverage, non-Latin
 * text, empty text, sharing of fonts and how long they live. The last one runs a table of failing
 * opens, each of which must give null and one error line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/SdlTextRenderer.h"

namespace {

using engine::Font;
using engine::Image;

std::filesystem::path FontFile() {
  return std::filesystem::path(HICKORY_SOURCE_DIR) / "assets" / "Fonts" / "Andika-Regular.ttf";
}

class RenderTextTest : public ::testing::Test {
 protected:
  engine::sdl::SdlTextRenderer text;
};

TEST_F(RenderTextTest, MeasureAndRenderAgreeAndGrowWithTheText) {
  const auto font = text.OpenFont(FontFile(), 32);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->PixelSize(), 32);
  EXPECT_GT(font->LineHeight(), 30);
  EXPECT_GT(font->Ascent(), 0);
  EXPECT_GT(font->Descent(), 0);

  const Font::Size one = font->Measure("12");
  const Font::Size more = font->Measure("12:45");
  EXPECT_GT(one.width, 0);
  EXPECT_GT(more.width, one.width);
  // The height comes from the font's own ascent and descent, not from the glyphs in the string,
  // which is why "12" and "12:45" are equally tall.
  EXPECT_EQ(one.height, font->Ascent() + font->Descent());
  EXPECT_EQ(more.height, one.height);

  const Image image = font->Render("12:45");
  EXPECT_EQ(image.Width(), more.width);
  EXPECT_EQ(image.Height(), more.height);
}

TEST_F(RenderTextTest, TextIsWhiteWithItsCoverageInAlpha) {
  const auto font = text.OpenFont(FontFile(), 48);
  ASSERT_TRUE(font);
  const Image image = font->Render("Hi");
  int covered = 0, clear = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const engine::Color c = image.PixelAt(x, y);
      // Only almost opaque pixels have their colour checked. Those at glyph edges with partial
      // alpha fall into neither count.
      if (c.a > 0.99f) {
        ++covered;
        EXPECT_EQ(c.r, 1.0f);
        EXPECT_EQ(c.g, 1.0f);
        EXPECT_EQ(c.b, 1.0f);
      }
      if (c.a == 0.0f) ++clear;
    }
  }
  EXPECT_GT(covered, 50);
  EXPECT_GT(clear, covered);
}

TEST_F(RenderTextTest, UnicodeTextRenders) {
  const auto font = text.OpenFont(FontFile(), 24);
  ASSERT_TRUE(font);
  EXPECT_GT(font->Measure("Привет, мышка").width, 0);
  EXPECT_FALSE(font->Render("Привет, мышка").Empty());
}

TEST_F(RenderTextTest, EmptyTextIsAnEmptyImageOfNoWidth) {
  const auto font = text.OpenFont(FontFile(), 24);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Measure("").width, 0);
  EXPECT_TRUE(font->Render("").Empty());
}

TEST_F(RenderTextTest, TheSameFileAndSizeGiveTheSameFont) {
  const auto a = text.OpenFont(FontFile(), 20);
  const auto b = text.OpenFont(FontFile(), 20);
  const auto c = text.OpenFont(FontFile(), 21);
  // If no font opened at all, three equal nulls would pass here but fail the next check.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(RenderTextTest, FontsOpenFromBytesAndOutliveTheirTextRenderer) {
  std::ifstream in(FontFile(), std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Declared outside the block so that the font is still held after the text renderer that opened
  // it is destroyed.
  std::shared_ptr<Font> font;
  {
    engine::sdl::SdlTextRenderer own;
    font = own.OpenFont(bytes, 30, "Fonts/Andika-Regular");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Name(), "Fonts/Andika-Regular");
  }
  // The library stays open for the font that is still held.
  EXPECT_FALSE(font->Render("ok").Empty());
}

TEST_F(RenderTextTest, FontsThatCannotBeOpenedAreNullWithAnErrorLine) {
  const std::vector<std::uint8_t> notAFont = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'};
  struct Case {
    const char* what;
    // The open is deferred in a function so that it runs inside the log capture of its own case.
    std::function<std::shared_ptr<Font>()> open;
  };
  const Case cases[] = {
      {"a missing file", [&] { return text.OpenFont("/no/such/font.ttf", 20); }},
      {"bytes that are no font", [&] { return text.OpenFont(notAFont, 20, "Fonts/Bad"); }},
      {"no bytes", [&] { return text.OpenFont(std::vector<std::uint8_t>{}, 20, "Fonts/Empty"); }},
      {"size zero", [&] { return text.OpenFont(FontFile(), 0); }},
      {"a huge size", [&] { return text.OpenFont(FontFile(), 100000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case makes the count of one belong to that case alone.
    engine::LogCapture log;
    EXPECT_EQ(c.open(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }
}

}  // namespace
