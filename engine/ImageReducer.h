#pragma once

#include <cstdint>
#include <vector>

#include "engine/Image.h"

namespace engine {

// Builds an image from the rows of a larger one, top row first, halved
// `halvings` times on the way: each pixel is the mean of the up to
// 2^halvings x 2^halvings pixels it covers (fewer along the right and bottom
// edges of a side that does not divide evenly). Colours are averaged with
// their alpha as weight, the way premultiplied pixels average, so a clear
// pixel beside a coloured one thins the colour instead of darkening it.
//
// Only one row of sums of the reduced width is kept besides the result, so a
// decoder that hands its rows over one at a time never holds the full-size
// picture. With no halvings the rows are taken as they come.
class ImageReducer {
 public:
  // Sums of 2^8 x 2^8 premultiplied channels are the most a 32-bit sum holds.
  static constexpr int kMaxHalvings = 8;

  // The size of the source picture; halvings are clamped to 0..kMaxHalvings.
  // A side that is not positive gives an empty result.
  ImageReducer(int sourceWidth, int sourceHeight, int halvings);

  // A side after `halvings` halvings: rounded up, never below one pixel.
  static int ReducedSide(int side, int halvings);

  int Width() const { return _width; }
  int Height() const { return _height; }

  // The next row of the source: sourceWidth RGBA pixels, straight alpha.
  // Rows past the last are ignored.
  void AddRow(const std::uint8_t* rgba);

  // The reduced image once every source row is in; empty before that.
  Image Finish();

 private:
  void EmitRow();

  int _sourceWidth = 0;
  int _sourceHeight = 0;
  int _halvings = 0;
  int _width = 0;
  int _height = 0;
  int _rowsIn = 0;
  int _rowsInBlock = 0;
  // Per reduced pixel of the current row: the sums of r*a, g*a, b*a and a.
  std::vector<std::uint32_t> _sums;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace engine
