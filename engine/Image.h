#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace engine {

// Pixels in memory: RGBA, 8 bits a channel, straight alpha, rows from the top
// of the picture down (the order files and SDL surfaces use). An image of
// zero size is "empty": what a picture that could not be decoded becomes.
class Image {
 public:
  static constexpr int kChannels = 4;

  Image() = default;
  // A width x height image filled with `fill`; negative sizes give an empty image.
  Image(int width, int height, Color fill = Color::Clear());
  Image(int width, int height, std::vector<std::uint8_t> rgba);

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width == 0 || _height == 0; }
  int Stride() const { return _width * kChannels; }

  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  std::vector<std::uint8_t>& Pixels() { return _pixels; }
  const std::uint8_t* Row(int y) const { return _pixels.data() + static_cast<std::size_t>(y) * Stride(); }
  std::uint8_t* Row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * Stride(); }

  // x from the left, y from the top; outside the image reads as clear.
  Color PixelAt(int x, int y) const;
  void SetPixel(int x, int y, Color color);

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace engine
