#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/Log.h"

namespace {

using engine::Color;
using engine::Image;
using Bytes = std::vector<std::uint8_t>;

std::filesystem::path Picture(const std::string& name) {
  return std::filesystem::path(HICKORY_SOURCE_DIR) / "tests" / "engine" / "pictures" / name;
}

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
      p[0] = static_cast<std::uint8_t>(x * 7);
      p[1] = static_cast<std::uint8_t>(y * 11);
      p[2] = static_cast<std::uint8_t>(x + y);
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

TEST(ImageCodec, DecodesBaselineAndProgressiveJpeg) {
  for (const char* name : {"RedBlue.jpg", "RedBlueProgressive.jpg"}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    const Image image = engine::DecodeImage(ReadFile(Picture(name)), name);
    ASSERT_EQ(image.Width(), 16);
    ASSERT_EQ(image.Height(), 8);
    // Lossy: the left half is red, the right half blue, give or take.
    const Color left = image.PixelAt(2, 4);
    const Color right = image.PixelAt(13, 4);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.b, 0.1f);
    EXPECT_GT(right.b, 0.9f);
    EXPECT_LT(right.r, 0.1f);
    EXPECT_FLOAT_EQ(left.a, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  }
}

struct BadPicture {
  const char* what;
  Bytes bytes;
  const char* reason;  // part of the error line
};

Bytes Cut(Bytes bytes, std::size_t keep) {
  bytes.resize(std::min(keep, bytes.size()));
  return bytes;
}

std::vector<BadPicture> BadPictures() {
  const Bytes png = engine::EncodePng(Gradient(40, 30));
  const Bytes jpeg = ReadFile(Picture("RedBlue.jpg"));
  Bytes damagedPng = png;
  for (std::size_t i = damagedPng.size() / 2; i < damagedPng.size() / 2 + 16; ++i) damagedPng[i] ^= 0x5A;
  const std::string text = "This is a sentence, not a picture.";
  const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'};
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
    SCOPED_TRACE(bad.what);
    engine::LogCapture log;
    const Image image = engine::DecodeImage(bad.bytes, "Pictures/Bad");
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Pictures/Bad"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, bad.reason));
  }
}

TEST(ImageCodec, LargestAllowedSideStillDecodes) {
  const Image wide(engine::kMaxImageSide, 2, Color(0, 1, 0, 1));
  const Image decoded = engine::DecodeImage(engine::EncodePng(wide));
  EXPECT_EQ(decoded.Width(), engine::kMaxImageSide);
  EXPECT_EQ(decoded.PixelAt(engine::kMaxImageSide - 1, 1), Color(0, 1, 0, 1));
}

TEST(ImageCodec, SavePngWritesAFileThatLoadsBackAndRefusesWhatItCannot) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hickory-image-codec";
  std::filesystem::create_directories(folder);
  const Image original = Gradient(5, 4);
  ASSERT_TRUE(engine::SavePng(original, folder / "saved.png"));
  EXPECT_EQ(engine::LoadImageFile(folder / "saved.png").Pixels(), original.Pixels());

  engine::LogCapture log;
  EXPECT_FALSE(engine::SavePng(Image(), folder / "empty.png"));
  EXPECT_FALSE(engine::SavePng(original, folder / "no-such-folder" / "x.png"));
  EXPECT_TRUE(engine::LoadImageFile(folder / "missing.png").Empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
  std::filesystem::remove_all(folder);
}

TEST(ImageCodec, ImageRefusesABufferThatDoesNotMatchItsSize) {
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
