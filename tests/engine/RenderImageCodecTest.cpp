/*
 * Checks picture decoding, reduction and PNG writing against pixels the tests work out for
 * themselves. The input is gradients encoded with EncodePng, JPEG files from the source tree, and
 * PNGs written straight through libpng in other layouts. Reference and ScaledReference compute
 * reduced pictures slowly from the whole picture, and the decoder must match them byte for byte.
 * The JPEG tests need the decoder that a global test environment installs before the first test
 * runs. Where refusal or silence matters, a log capture counts the error lines.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cmath>
#include <csetjmp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/ImageReducer.h"
#include "engine/Log.h"
#include "engine/sdl/SdlImageCodec.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color;
using engine::Image;
using Bytes = std::vector<std::uint8_t>;

std::filesystem::path Picture(const std::string& name) {
  return std::filesystem::path(HICKORY_SOURCE_DIR) / "tests" / "engine" / "pictures" / name;
}

// A file that cannot be opened gives an empty vector, so a missing picture shows up as a failed
// decode in the calling test.
Bytes ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A picture whose every pixel is different, so that a flipped, shifted or
// channel-swapped decode shows.
Image Gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.Row(y) + x * 4;
      // The casts wrap past 255: at y = 24 the green value 264 is stored as 8.
      p[0] = static_cast<std::uint8_t>(x * 7);
      p[1] = static_cast<std::uint8_t>(y * 11);
      p[2] = static_cast<std::uint8_t>(x + y);
      // Alpha drops by one per column and stays far above zero at the widths used here, so
      // neighbouring pixels carry different weights when the picture is reduced.
      p[3] = static_cast<std::uint8_t>(255 - x);
    }
  }
  return image;
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndTheRowOrder) {
  const Image original = Gradient(23, 17);
  const Bytes png = engine::EncodePng(original);
  ASSERT_FALSE(png.empty());

  const Image decoded = engine::DecodeImage(png, "gradient");
  ASSERT_EQ(decoded.Width(), 23);
  ASSERT_EQ(decoded.Height(), 17);
  EXPECT_EQ(decoded.Pixels(), original.Pixels());
}

// The session installs the platform's JPEG decoder before anything loads; these tests stand in for it.
class ImageLibrary : public ::testing::Environment {
 public:
  void SetUp() override { engine::sdl::InstallImageLibrary(); }
};
::testing::Environment* const kImageLibrary = ::testing::AddGlobalTestEnvironment(new ImageLibrary);

TEST(ImageCodec, AJpegWithoutTheImageLibraryIsRefusedWithAReason) {
  const Bytes jpeg = ReadFile(Picture("RedBlue.jpg"));
  // The decoder is shared by the whole process, so it must be installed again before this test
  // ends or later JPEG tests would fail.
  engine::InstallJpegDecoder(nullptr);
  std::string error;
  EXPECT_TRUE(engine::DecodeImageQuietly(jpeg, 0, error).Empty());
  EXPECT_NE(error.find("no JPEG decoder"), std::string::npos) << error;
  engine::sdl::InstallImageLibrary();
  EXPECT_FALSE(engine::DecodeImageQuietly(jpeg, 0, error).Empty()) << error;
}

TEST(ImageCodec, DecodesBaselineAndProgressiveJpeg) {
  for (const char* name : {"RedBlue.jpg", "RedBlueProgressive.jpg"}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    const Image image = engine::DecodeImage(ReadFile(Picture(name)), name);
    ASSERT_EQ(image.Width(), 16);
    ASSERT_EQ(image.Height(), 8);
    // Lossy: the left half is red, the right half blue, give or take.
    const Color left = image.PixelAt(2, 4);
    // Columns 2 and 13 lie well away from the change of colour in the middle, where JPEG
    // compression smears red and blue into each other.
    const Color right = image.PixelAt(13, 4);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.b, 0.1f);
    EXPECT_GT(right.b, 0.9f);
    EXPECT_LT(right.r, 0.1f);
    // JPEG carries no alpha, so the decoder has to fill in full opacity.
    EXPECT_FLOAT_EQ(left.a, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  }
}

struct BadPicture {
  const char* what;
  Bytes bytes;
  const char* reason;  // part of the error line
};

// Works on its own copy, so the caller can cut the same bytes several times. The min keeps resize
// from padding a short input with zeros.
Bytes Cut(Bytes bytes, std::size_t keep) {
  bytes.resize(std::min(keep, bytes.size()));
  return bytes;
}

std::vector<BadPicture> BadPictures() {
  const Bytes png = engine::EncodePng(Gradient(40, 30));
  const Bytes jpeg = ReadFile(Picture("RedBlue.jpg"));
  Bytes damagedPng = png;
  // Flips bits in 16 bytes from the middle on. The length stays the same, so this picture has to
  // fail for its content and not for being short.
  for (std::size_t i = damagedPng.size() / 2; i < damagedPng.size() / 2 + 16; ++i) damagedPng[i] ^= 0x5A;
  const std::string text = "This is a sentence, not a picture.";
  const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'};
  // Each entry pairs bytes with a piece of text its error line must contain. Dropping 12 bytes
  // from a PNG removes exactly the end chunk: four bytes of length, four of type, four of checksum
  // and no data. The last two pictures are well formed and hold few pixels, so it is the length of
  // one side that gets them refused.
  return {
      {"no bytes", {}, "no bytes"},
      {"text", Bytes(text.begin(), text.end()), "not a PNG or JPEG"},
      {"a GIF", gif, "not a PNG or JPEG"},
      {"a PNG cut in half", Cut(png, png.size() / 2), "cut off"},
      {"a PNG cut before its end chunk", Cut(png, png.size() - 12), "cut off"},
      {"only the PNG signature", Cut(png, 8), "PNG"},
      {"a PNG damaged inside", damagedPng, "Cannot decode"},
      {"a JPEG cut in half", Cut(jpeg, jpeg.size() / 2), "cut off"},
      {"a JPEG without its end marker", Cut(jpeg, jpeg.size() - 2), "cut off"},
      {"only the JPEG start marker", Cut(jpeg, 4), "JPEG"},
      {"a PNG 20000 pixels wide", engine::EncodePng(Image(20000, 1, Color::White())), "20000x1"},
      {"a PNG 9000 pixels tall", engine::EncodePng(Image(1, 9000, Color::White())), "1x9000"},
  };
}

TEST(ImageCodec, BadPicturesGiveAnEmptyImageAndOneErrorLine) {
  for (const BadPicture& bad : BadPictures()) {
    // Tried whole and at a quarter of the size, so that asking for a reduced picture neither hides
    // the error nor reports it twice.
    for (const int halvings : {0, 2}) {
      SCOPED_TRACE(std::string(bad.what) + ", halved " + std::to_string(halvings) + " times");
      // Created anew for each attempt, so the count of one below belongs to this decode alone.
      engine::LogCapture log;
      // An int as the third argument counts halvings, while a float is a scale factor: 1 means
      // half size but 1.0f means no reduction.
      const Image image = engine::DecodeImage(bad.bytes, "Pictures/Bad", halvings);
      EXPECT_TRUE(image.Empty());
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Pictures/Bad"));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, bad.reason));
    }
  }
}

// A reduced picture by its definition: each pixel the alpha-weighted mean
// of the block it covers, rounded to the nearest byte.
Image Reference(const Image& full, int halvings) {
  // Each halving doubles the side of the block, so 2 halvings give blocks of 4 x 4 source pixels.
  // The shift needs a count that is neither negative nor as large as the width of an int; callers
  // here pass 1 to 3.
  const int block = 1 << halvings;
  Image reduced(engine::ImageReducer::ReducedSide(full.Width(), halvings),
                engine::ImageReducer::ReducedSide(full.Height(), halvings));
  for (int y = 0; y < reduced.Height(); ++y) {
    for (int x = 0; x < reduced.Width(); ++x) {
      double sums[3] = {0, 0, 0}, alpha = 0, count = 0;
      // Blocks on the right and bottom edges stop at the picture's end. With a width of 37 and one
      // halving, column 18 covers source column 36 only.
      for (int sy = y * block; sy < std::min((y + 1) * block, full.Height()); ++sy) {
        for (int sx = x * block; sx < std::min((x + 1) * block, full.Width()); ++sx) {
          const std::uint8_t* p = full.Row(sy) + sx * 4;
          // Weighting by alpha keeps the hidden colour of clear pixels out of the mean.
          for (int c = 0; c < 3; ++c) sums[c] += static_cast<double>(p[c]) * p[3];
          alpha += p[3];
          // Counts the pixels really visited, so a partial block is divided by its own size and
          // does not fade at the edge.
          ++count;
        }
      }
      std::uint8_t* out = reduced.Row(y) + x * 4;
      // A block with no alpha at all has no colour to average; the test for zero avoids dividing
      // by it and gives clear black.
      for (int c = 0; c < 3; ++c) out[c] = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::floor(sums[c] / alpha + 0.5));
      out[3] = static_cast<std::uint8_t>(std::floor(alpha / count + 0.5));
    }
  }
  return reduced;
}

TEST(ImageCodec, AReducedPictureIsHalvedAndRoundedUpOnEachSide) {
  const struct {
    // Sides round up, so 23 becomes 12, 6 and then 3. A negative count means no reduction, and a
    // count past the width of an int still has to end at a single pixel.
    int halvings;
    int width;
    int height;
  } cases[] = {{0, 23, 17}, {1, 12, 9}, {2, 6, 5}, {3, 3, 3}, {5, 1, 1}, {-1, 23, 17}, {40, 1, 1}};
  const Bytes png = engine::EncodePng(Gradient(23, 17));
  for (const auto& c : cases) {
    SCOPED_TRACE("halvings " + std::to_string(c.halvings));
    const Image image = engine::DecodeImage(png, "gradient", c.halvings);
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
  }
  EXPECT_EQ(engine::PictureSizeOf(png), (engine::PictureSize{23, 17}));
  EXPECT_EQ(engine::PictureSizeOf(ReadFile(Picture("RedBlue.jpg"))), (engine::PictureSize{16, 8}));
  // A PNG states its size in its first chunk, yet a file that is cut off must give no size at all.
  EXPECT_FALSE(engine::PictureSizeOf(Cut(png, png.size() / 2)));
}

TEST(ImageCodec, EachReducedPixelIsTheAlphaWeightedMeanOfItsBlock) {
  // Odd sizes: the last column and row of blocks are partial.
  const Image full = Gradient(37, 29);
  const Bytes png = engine::EncodePng(full);
  const Bytes jpeg = ReadFile(Picture("RedBlueProgressive.jpg"));
  // JPEG is lossy, so the reference is built from the decoder's own whole picture. The comparison
  // then tests the reduction alone.
  const Image fullJpeg = engine::DecodeImage(jpeg);
  for (const int halvings : {1, 2, 3}) {
    SCOPED_TRACE("halvings " + std::to_string(halvings));
    EXPECT_EQ(engine::DecodeImage(png, "png", halvings).Pixels(), Reference(full, halvings).Pixels());
    EXPECT_EQ(engine::DecodeImage(jpeg, "jpeg", halvings).Pixels(), Reference(fullJpeg, halvings).Pixels());
  }
}

TEST(ImageCodec, ClearPixelsThinTheColourOfTheirFootprintInsteadOfDarkeningIt) {
  // The first pixel of the result: at a half it is the mean of its block; at
  // three quarters it covers all of the first source pixel and a third of the
  // second (a quarter of its own width). The clear pixels' hidden colour must
  // not show either.
  const struct {
    const char* what;
    float scale;
    int width;
    int height;
    std::vector<std::uint8_t> rgba;
    // For half-clear green beside opaque red at a half, the alphas add up to 128 + 255 = 383. Red
    // is 255 * 255 / 383, rounded to 170, green is 255 * 128 / 383, rounded to 85, and alpha is
    // 383 / 2, rounded up to 192. At three quarters the red pixel counts for a third: alpha is
    // (128 + 85) / (4 / 3), rounded to 160, and red is 255 * 85 / 213, rounded to 102.
    std::array<std::uint8_t, 4> expected;
  } cases[] = {
      {"a clear pixel beside an opaque red one", 0.5f, 2, 1, {0, 0, 255, 0, 255, 0, 0, 255}, {255, 0, 0, 128}},
      {"one opaque red pixel among three clear ones", 0.5f, 2, 2,
       {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {255, 0, 0, 64}},
      {"half-clear green beside opaque red", 0.5f, 2, 1, {0, 255, 0, 128, 255, 0, 0, 255}, {170, 85, 0, 192}},
      {"nothing but clear pixels", 0.5f, 2, 2, std::vector<std::uint8_t>(16, 0), {0, 0, 0, 0}},
      {"clear blue, then opaque red", 0.75f, 4, 1, {0, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255},
       {255, 0, 0, 64}},
      {"opaque red, then clear blue", 0.75f, 4, 1, {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0},
       {255, 0, 0, 191}},
      {"half-clear green, then opaque red", 0.75f, 4, 1,
       {0, 255, 0, 128, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}, {102, 153, 0, 160}},
      {"one opaque red corner among clear pixels", 0.75f, 2, 2,
       {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {255, 0, 0, 143}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Image image = engine::DecodeImage(engine::EncodePng(Image(c.width, c.height, c.rgba)), c.what, c.scale);
    // Asserted before the pixels are read, since Row(0) needs a picture that is not empty.
    ASSERT_EQ(image.Width(), static_cast<int>(std::ceil(c.width * c.scale)));
    EXPECT_EQ((std::array<std::uint8_t, 4>{image.Row(0)[0], image.Row(0)[1], image.Row(0)[2], image.Row(0)[3]}),
              c.expected);
  }
}

// A picture reduced by any factor by its definition: each pixel the
// alpha-weighted mean of the source pixels under its footprint, each source
// pixel weighted by the area of it the footprint covers. Measured in pixels
// of the result, where every overlap is exact for the factors used here
// (few binary digits).
Image ScaledReference(const Image& full, double scale) {
  // A side rounds up, so a last pixel only partly covered is kept: 37 * 0.75 is 27.75, which gives
  // 28.
  const int width = static_cast<int>(std::ceil(full.Width() * scale));
  const int height = static_cast<int>(std::ceil(full.Height() * scale));
  // In result pixels, source pixel n spans n * scale to (n + 1) * scale, and this is the length of
  // that span inside one result pixel. At 0.75, source pixel 1 spans 0.75 to 1.5, so it gives 0.25
  // to result pixel 0 and 0.5 to pixel 1. The outer max turns spans that do not meet into zero
  // instead of a negative length.
  const auto overlap = [scale](int source, int reduced) {
    return std::max(0.0, std::min((source + 1) * scale, reduced + 1.0) - std::max(source * scale, double(reduced)));
  };
  Image reduced(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sums[3] = {0, 0, 0}, alpha = 0, area = 0;
      for (int sy = 0; sy < full.Height(); ++sy) {
        const double down = overlap(sy, y);
        // Source rows outside the footprint are skipped as a whole; this saves time and changes no
        // sum.
        for (int sx = 0; sx < full.Width() && down > 0; ++sx) {
          const double weight = overlap(sx, x) * down;
          const std::uint8_t* p = full.Row(sy) + sx * 4;
          for (int c = 0; c < 3; ++c) sums[c] += weight * p[c] * p[3];
          alpha += weight * p[3];
          // The covered area is added up instead of being taken as 1, because the last column and
          // row reach past the picture. At a width of 27.75 the last column is only 0.75 covered,
          // and dividing by 1 would make it too transparent.
          area += weight;
        }
      }
      std::uint8_t* out = reduced.Row(y) + x * 4;
      for (int c = 0; c < 3; ++c) out[c] = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::floor(sums[c] / alpha + 0.5));
      out[3] = static_cast<std::uint8_t>(std::floor(alpha / area + 0.5));
    }
  }
  return reduced;
}

TEST(ImageCodec, APictureReducedByAnyFactorIsTheAreaWeightedMeanOfItsFootprint) {
  // Odd sizes and factors whose footprints cut source pixels in two, the
  // last column and row short; PNG rows stream, JPEG ones come from a whole decode.
  const Image full = Gradient(37, 29);
  const Bytes png = engine::EncodePng(full);
  const Bytes jpeg = ReadFile(Picture("RedBlueProgressive.jpg"));
  const Image fullJpeg = engine::DecodeImage(jpeg);
  const struct {
    float scale;
    int width, height;  // of the gradient
  } cases[] = {
      {0.75f, 28, 22}, {0.875f, 33, 26}, {0.625f, 24, 19}, {0.375f, 14, 11}, {0.3125f, 12, 10}, {0.0625f, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale);
    const Image reduced = engine::DecodeImage(png, "png", c.scale);
    EXPECT_EQ(reduced.Size(), (engine::PictureSize{c.width, c.height}));
    // The sizes written out above and ScaledSide must agree, so that code sizing a buffer ahead of
    // the decode gets the right one.
    EXPECT_EQ(reduced.Size(), (engine::PictureSize{engine::ImageReducer::ScaledSide(37, c.scale),
                                                   engine::ImageReducer::ScaledSide(29, c.scale)}));
    EXPECT_EQ(reduced.Pixels(), ScaledReference(full, c.scale).Pixels());
    EXPECT_EQ(engine::DecodeImage(jpeg, "jpeg", c.scale).Pixels(), ScaledReference(fullJpeg, c.scale).Pixels());
  }
}

TEST(ImageCodec, PowersOfTwoAndWholeAreTheSameAsHalvingsAndNoReduction) {
  const Bytes png = engine::EncodePng(Gradient(37, 29));
  const struct {
    // A factor above 1 does not enlarge, and NaN counts as no reduction. NaN needs its own case
    // because every ordered comparison with it is false, so a range check can miss it.
    float scale;
    int halvings;
  } cases[] = {{1.0f, 0}, {0.5f, 1}, {0.25f, 2}, {0.125f, 3}, {1.0f / 256, 8}, {3.0f, 0}, {std::nanf(""), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale);
    EXPECT_EQ(engine::DecodeImage(png, "png", c.scale).Pixels(), engine::DecodeImage(png, "png", c.halvings).Pixels());
  }
}

TEST(ImageCodec, AUniformPictureStaysUniformAtFactorsOfManyDigits) {
  // Factors kept to the nearest step: whatever the weights, they must add up
  // to the area the mean divides by.
  const Color fill(0.2f, 0.6f, 1.0f, 0.4f);
  const Image full(41, 23, fill);
  // Taken from the picture and not written out, so the test does not depend on how Image rounds
  // 0.4 or 0.6 to a byte.
  const std::uint8_t expected[4] = {full.Row(0)[0], full.Row(0)[1], full.Row(0)[2], full.Row(0)[3]};
  const Bytes png = engine::EncodePng(full);
  for (const float scale : {0.9f, 1.0f / 3, 0.7f, 0.41f, 0.999f, 0.0001f}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const Image reduced = engine::DecodeImage(png, "png", scale);
    ASSERT_EQ(reduced.Width(), engine::ImageReducer::ScaledSide(41, scale));
    ASSERT_EQ(reduced.Height(), engine::ImageReducer::ScaledSide(23, scale));
    // The small subtraction keeps a product just above a whole number from adding a pixel. At
    // 0.0001 the product is about 0.004, which still rounds up to one pixel.
    EXPECT_EQ(reduced.Width(), std::max(1, static_cast<int>(std::ceil(41 * static_cast<double>(scale) - 1e-3))));
    for (int y = 0; y < reduced.Height(); ++y) {
      for (int x = 0; x < reduced.Width(); ++x) {
        ASSERT_TRUE(std::equal(expected, expected + 4, reduced.Row(y) + x * 4)) << "pixel " << x << "," << y;
      }
    }
  }
}

// PNGs in layouts our own encoder never writes (grey, palettes, 16 bits,
// interlacing), written by libpng from raw rows.
struct PngLayout {
  const char* what;
  // Passed to libpng unchanged together with the depth, so the two must be a pair PNG allows:
  // palettes go up to 8 bits, and RGB or anything with alpha needs 8 or 16.
  int colorType;
  int bitDepth;
  bool interlaced;
};

// libpng calls this many times with successive pieces of the file. The pointer it hands back is
// the vector given to png_set_write_fn in WritePngRows.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
// There is nothing to flush, but a function must be given: with a null one libpng falls back to
// its own flush, which takes the vector pointer for a FILE.
void NoFlush(png_structp) {}

// Plain locals only: libpng leaves by longjmp on an error.
bool WritePngRows(png_structp png, png_infop info, Bytes* out, const PngLayout* layout, int width, int height,
                  const png_color* palette, int paletteSize, const png_byte* alphas, int alphaCount,
                  const png_color_16* transparentGrey, png_bytepp rows) {
  // An error in a libpng call below jumps back here with a nonzero value. The structs are left
  // alone, since the caller destroys them on success and failure alike.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), layout->bitDepth,
               layout->colorType, layout->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) png_set_PLTE(png, info, palette, paletteSize);
  // One call serves both uses of the chunk: a list of alphas for a palette, or a single grey value
  // that counts as clear.
  if (alphas || transparentGrey) png_set_tRNS(png, info, alphas, alphaCount, transparentGrey);
  png_write_info(png, info);
  // Takes all rows at once because an interlaced picture goes over them in several passes, which
  // this call handles itself.
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

struct EncodedLayout {
  // Empty when libpng could not write the layout; the expected picture is filled in either way.
  Bytes png;
  Image expected;
};

// Every pixel differs in the layout's own samples; `expected` is what the
// decoder must make of them.
EncodedLayout EncodeLayout(const PngLayout& layout, int width, int height) {
  const bool palette = layout.colorType == PNG_COLOR_TYPE_PALETTE;
  const bool grey = layout.colorType == PNG_COLOR_TYPE_GRAY || layout.colorType == PNG_COLOR_TYPE_GRAY_ALPHA;
  const bool alpha = (layout.colorType & PNG_COLOR_MASK_ALPHA) != 0;
  // A palette pixel is one index whatever its colours. Otherwise it has one grey or three colour
  // samples, plus one for alpha.
  const int channels = palette ? 1 : (grey ? 1 : 3) + (alpha ? 1 : 0);
  // For 16 bits this stops at 256, because the samples made below only fill the high byte.
  const int levels = 1 << std::min(layout.bitDepth, 8);

  std::vector<png_color> colors;
  std::vector<png_byte> paletteAlphas;
  for (int i = 0; i < levels && palette; ++i) {
    // The factors are odd, so even the 256 entries of an 8-bit palette stay distinct in each
    // channel after wrapping.
    colors.push_back({static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11), static_cast<png_byte>(i * 5)});
    paletteAlphas.push_back(static_cast<png_byte>(255 - i * 13));
  }
  const png_color_16 transparentGrey{0, 0, 0, 0, 3};  // grey sample 3 is clear

  EncodedLayout encoded;
  encoded.expected = Image(width, height);
  const int bitsPerPixel = channels * layout.bitDepth;
  // Every PNG row starts on a new byte, so its length rounds up: 13 pixels of 2 bits are 26 bits
  // and take 4 bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8;
  std::vector<Bytes> raw(static_cast<std::size_t>(height), Bytes(rowBytes, 0));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* want = encoded.expected.Row(y) + x * 4;
      std::vector<int> samples(static_cast<std::size_t>(channels));
      for (int c = 0; c < channels; ++c) samples[c] = (x * 5 + y * 3 + c * 7) % levels;
      if (palette) {
        const png_color& color = colors[samples[0]];
        want[0] = color.red;
        want[1] = color.green;
        want[2] = color.blue;
        want[3] = paletteAlphas[samples[0]];
      } else {
        // Samples below 8 bits stretch over 0..255; 16-bit ones keep their high byte.
        const auto scale = [&](int v) { return static_cast<std::uint8_t>(layout.bitDepth < 8 ? v * 255 / (levels - 1) : v); };
        for (int c = 0; c < 3; ++c) want[c] = scale(samples[grey ? 0 : c]);
        want[3] = alpha ? scale(samples[channels - 1]) : 255;
        // Only the alpha changes. The clear grey keeps its colour, and the decoder has to keep it
        // too.
        if (layout.colorType == PNG_COLOR_TYPE_GRAY && samples[0] == transparentGrey.gray) want[3] = 0;
      }
      for (int c = 0; c < channels; ++c) {
        if (layout.bitDepth == 16) {
          // A low byte that differs from the high one shows which is kept.
          raw[y][(x * channels + c) * 2] = static_cast<std::uint8_t>(samples[c]);
          // PNG stores a 16-bit sample with its high byte first.
          raw[y][(x * channels + c) * 2 + 1] = static_cast<std::uint8_t>(samples[c] ^ 0xA5);
        } else if (layout.bitDepth == 8) {
          raw[y][x * channels + c] = static_cast<std::uint8_t>(samples[c]);
        } else {
          // Depths below 8 occur here only with one channel, so the pixel number alone gives the
          // position.
          const int bit = x * layout.bitDepth;
          // The leftmost pixel sits in the highest bits. At 2 bits, pixel 5 starts at bit 10,
          // which is byte 1 shifted left by 8 - 2 - 2 = 4. The OR relies on the rows having
          // started as zeros.
          raw[y][bit / 8] |= static_cast<std::uint8_t>(samples[c] << (8 - layout.bitDepth - bit % 8));
        }
      }
    }
  }

  std::vector<png_bytep> rows;
  // These pointers lead into the raw rows, which must not be resized until libpng has finished.
  for (Bytes& row : raw) rows.push_back(row.data());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const bool greyKey = layout.colorType == PNG_COLOR_TYPE_GRAY;
  const bool written = WritePngRows(png, info, &encoded.png, &layout, width, height, palette ? colors.data() : nullptr,
                                    static_cast<int>(colors.size()), palette ? paletteAlphas.data() : nullptr,
                                    static_cast<int>(paletteAlphas.size()), greyKey ? &transparentGrey : nullptr,
                                    rows.data());
  png_destroy_write_struct(&png, &info);
  // An error can leave the start of a file behind; clearing it lets the test's check for empty
  // bytes catch the failure.
  if (!written) encoded.png.clear();
  return encoded;
}

TEST(ImageCodec, EveryPngLayoutDecodesToStraightRgbaAtFullAndReducedDetail) {
  const PngLayout layouts[] = {
      {"grey, 8 bits, one grey clear", PNG_COLOR_TYPE_GRAY, 8, false},
      {"grey, 2 bits, one grey clear", PNG_COLOR_TYPE_GRAY, 2, false},
      {"grey and alpha, 8 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
      {"grey and alpha, 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
      {"RGB, 8 bits", PNG_COLOR_TYPE_RGB, 8, false},
      {"RGB, 16 bits", PNG_COLOR_TYPE_RGB, 16, false},
      {"RGBA, 16 bits", PNG_COLOR_TYPE_RGBA, 16, false},
      {"palette, 8 bits, with alphas", PNG_COLOR_TYPE_PALETTE, 8, false},
      {"palette, 4 bits, with alphas", PNG_COLOR_TYPE_PALETTE, 4, false},
      {"RGBA, 8 bits, interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
      {"palette, 2 bits, interlaced", PNG_COLOR_TYPE_PALETTE, 2, true},
  };
  for (const PngLayout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    // With a width of 13, rows of 2-bit or 4-bit pixels end in the middle of a byte, and odd sides
    // leave partial blocks when reduced.
    const EncodedLayout encoded = EncodeLayout(layout, 13, 7);
    ASSERT_FALSE(encoded.png.empty());
    engine::LogCapture log;
    EXPECT_EQ(engine::DecodeImage(encoded.png, layout.what).Pixels(), encoded.expected.Pixels());
    EXPECT_EQ(engine::DecodeImage(encoded.png, layout.what, 1).Pixels(), Reference(encoded.expected, 1).Pixels());
    EXPECT_EQ(engine::DecodeImage(encoded.png, layout.what, 0.75f).Pixels(),
              ScaledReference(encoded.expected, 0.75).Pixels());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  }
}

TEST(ImageCodec, LargestAllowedSideStillDecodes) {
  const Image wide(engine::kMaxImageSide, 2, Color(0, 1, 0, 1));
  const Image decoded = engine::DecodeImage(engine::EncodePng(wide));
  EXPECT_EQ(decoded.Width(), engine::kMaxImageSide);
  // The far corner is read to show that the whole width arrived.
  EXPECT_EQ(decoded.PixelAt(engine::kMaxImageSide - 1, 1), Color(0, 1, 0, 1));
}

TEST(ImageCodec, SavePngWritesAFileThatLoadsBackAndRefusesWhatItCannot) {
  const hickory::testing::TempFolder temp("hickory-image-codec");
  const std::filesystem::path& folder = temp.Path();
  const Image original = Gradient(5, 4);
  ASSERT_TRUE(engine::SavePng(original, folder / "saved.png"));
  EXPECT_EQ(engine::LoadImageFile(folder / "saved.png").Pixels(), original.Pixels());

  // Starts after the successful round trip, so the count of three covers just the failures below,
  // one line for each.
  engine::LogCapture log;
  EXPECT_FALSE(engine::SavePng(Image(), folder / "empty.png"));
  // SavePng does not create missing folders.
  EXPECT_FALSE(engine::SavePng(original, folder / "no-such-folder" / "x.png"));
  EXPECT_TRUE(engine::LoadImageFile(folder / "missing.png").Empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST(ImageCodec, ImageRefusesABufferThatDoesNotMatchItsSize) {
  // Four pixels need 16 bytes. One byte less gives an empty image, not a partly filled one.
  EXPECT_TRUE(Image(2, 2, Bytes(15)).Empty());
  EXPECT_TRUE(Image(-1, 4).Empty());
  EXPECT_FALSE(Image(2, 2, Bytes(16)).Empty());
  // Reads outside the picture are clear, writes there go nowhere.
  Image image(1, 1, Color::White());
  image.SetPixel(5, 5, Color::Black());
  EXPECT_EQ(image.PixelAt(-1, 0), Color::Clear());
  EXPECT_EQ(image.PixelAt(0, 0), Color::White());
}

}  // namespace
