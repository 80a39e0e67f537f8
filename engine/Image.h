#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace engine {

// The size of a picture as its file stores it, in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;

  bool operator==(const PictureSize&) const = default;
};

// Pixels in memory: RGBA, 8 bits a channel, straight alpha, rows from the top
// of the picture down (the order files and SDL surfaces use). An image of
// zero size is "empty": what a picture that could not be decoded becomes.
class Image {
 public:
  static constexpr int kChannels = 4;

  Image() = default;
  // A width x height image filled with `fill`; negative sizes give an empty image.
  Image(int width, int height, Color fill = Color::Clear());
  // Takes the pixels as they are (no copy, no fill): rows from the top,
  // width * height * kChannels bytes; any other count gives an empty image.
  Image(int width, int height, std::vector<std::uint8_t> rgba);

  Image(const Image&) = default;
  Image& operator=(const Image&) = default;
  // An image moved from is empty, never a size without its pixels.
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width == 0 || _height == 0; }
  PictureSize Size() const { return {_width, _height}; }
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
