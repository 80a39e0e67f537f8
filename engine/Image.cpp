/*
 * Creates RGBA images and reads or writes single pixels in them. A constructor stores the size
 * only after its arguments pass the checks, so a refused image stays 0 x 0 without pixels, and
 * moves keep size and buffer in step by resetting both in the source.
 */
#include "engine/Image.h"

#include <utility>

#include "engine/Color32.h"

namespace engine {

Image::Image(int width, int height, Color fill) {
  if (width <= 0 || height <= 0) return;
  _width = width;
  _height = height;
  const Color32 c = Color32::From(fill);
  // The cast comes first so the product is not computed in int, which 30000 x 30000 x 4 would
  // overflow.
  _pixels.resize(static_cast<std::size_t>(width) * height * kChannels);
  for (std::size_t i = 0; i < _pixels.size(); i += kChannels) {
    _pixels[i] = c.r;
    _pixels[i + 1] = c.g;
    _pixels[i + 2] = c.b;
    _pixels[i + 3] = c.a;
  }
}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba) {
  // A buffer that does not match its size is a programmer error, but an
  // image must never read past its pixels: such an image stays empty.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * height * kChannels) {
    return;
  }
  _width = width;
  _height = height;
  _pixels = std::move(rgba);
}

Image::Image(Image&& other) noexcept
    : _width(std::exchange(other._width, 0)), _height(std::exchange(other._height, 0)), _pixels(std::move(other._pixels)) {
  other._pixels.clear();
}

Image& Image::operator=(Image&& other) noexcept {
  // Without this check a self-move would zero the image's own size.
  if (this == &other) return *this;
  _width = std::exchange(other._width, 0);
  _height = std::exchange(other._height, 0);
  _pixels = std::move(other._pixels);
  // Move assignment leaves a vector valid but unspecified, so it is emptied explicitly.
  other._pixels.clear();
  return *this;
}

Color Image::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
  const std::uint8_t* p = Row(y) + x * kChannels;
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color color) {
  // Row() checks nothing, so the bounds are tested before a pointer is formed.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  const Color32 c = Color32::From(color);
  std::uint8_t* p = Row(y) + x * kChannels;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

}  // namespace engine
