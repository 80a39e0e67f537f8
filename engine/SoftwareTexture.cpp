#include "engine/SoftwareTexture.h"

#include <algorithm>

namespace engine {

namespace {

// Pictures are halved down to this size; smaller copies would only serve
// sprites a few pixels across.
constexpr int kSmallestLevel = 8;
constexpr int kMaxLevels = 6;

PremultipliedPixels Blank(int width, int height) {
  PremultipliedPixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.stride = width + 2;
  pixels.words.resize(static_cast<std::size_t>(pixels.stride) * (height + 2));
  return pixels;
}

// Repeats the edge texels into the border.
void FillBorder(PremultipliedPixels& pixels) {
  for (int y = 0; y < pixels.height; ++y) {
    pixels.At(-1, y) = pixels.At(0, y);
    pixels.At(pixels.width, y) = pixels.At(pixels.width - 1, y);
  }
  for (int x = -1; x <= pixels.width; ++x) {
    pixels.At(x, -1) = pixels.At(x, 0);
    pixels.At(x, pixels.height) = pixels.At(x, pixels.height - 1);
  }
}

// Each texel the mean of the (up to) four below it; premultiplied texels
// average correctly.
PremultipliedPixels Halve(const PremultipliedPixels& from) {
  PremultipliedPixels half = Blank((from.width + 1) / 2, (from.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const int x0 = 2 * x, y0 = 2 * y;
      const int x1 = std::min(x0 + 1, from.width - 1), y1 = std::min(y0 + 1, from.height - 1);
      const std::uint32_t p[4] = {from.At(x0, y0), from.At(x1, y0), from.At(x0, y1), from.At(x1, y1)};
      std::uint32_t word = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 2;
        for (const std::uint32_t t : p) sum += (t >> shift) & 0xFF;
        word |= (sum / 4) << shift;
      }
      half.At(x, y) = word;
    }
  }
  FillBorder(half);
  return half;
}

}  // namespace

PremultipliedPixels PremultipliedPixels::From(const Image& image) {
  PremultipliedPixels pixels;
  if (image.Empty()) return pixels;
  pixels = Blank(image.Width(), image.Height());
  const std::uint8_t* p = image.Pixels().data();
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x, p += 4) {
      const std::uint32_t a = p[3];
      const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      pixels.At(x, y) = scale(p[0]) | (scale(p[1]) << 8) | (scale(p[2]) << 16) | (a << 24);
    }
  }
  FillBorder(pixels);

  const PremultipliedPixels* last = &pixels;
  while (pixels.LevelCount() < kMaxLevels && last->width >= 2 * kSmallestLevel && last->height >= 2 * kSmallestLevel) {
    PremultipliedPixels half = Halve(*last);
    pixels.smaller.push_back(std::move(half));
    last = &pixels.smaller.back();
  }
  return pixels;
}

SoftwareTexture::SoftwareTexture(std::shared_ptr<const PremultipliedPixels> pixels, std::string name)
    : Texture(pixels ? pixels->width : 0, pixels ? pixels->height : 0, std::move(name)), _pixels(std::move(pixels)) {}

}  // namespace engine
