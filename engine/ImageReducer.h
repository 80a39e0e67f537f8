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
// It reduces by any other factor s in (0, 1] as well: ceil(w*s) x ceil(h*s)
// pixels, each the mean of the source pixels under its footprint of 1/s
// source pixels a side, a pixel that the footprint's edge cuts counting for
// the part of it inside; averaged the same premultiplied way.
//
// Only a few rows of sums of the reduced width are kept besides the result,
// so a decoder that hands its rows over one at a time never holds the
// full-size picture. With no reduction the rows are taken as they come.
class ImageReducer {
 public:
  // Sums of 2^8 x 2^8 premultiplied channels are the most a 32-bit sum holds.
  static constexpr int kMaxHalvings = 8;
  // A factor is kept as a whole number of these steps: exact for every
  // factor of a few binary digits (3/4, 3/8...), the nearest step otherwise.
  static constexpr int kScaleSteps = 4096;

  // The size of the source picture; halvings are clamped to 0..kMaxHalvings.
  // A side that is not positive gives an empty result.
  ImageReducer(int sourceWidth, int sourceHeight, int halvings);
  // Reduced by `scale`, clamped to [1 / kScaleSteps, 1] (not a number: 1).
  // A factor of 1/2^n gives exactly what n halvings give.
  ImageReducer(int sourceWidth, int sourceHeight, float scale);

  // A side after `halvings` halvings: rounded up, never below one pixel.
  static int ReducedSide(int side, int halvings);
  // A side reduced by `scale` (clamped as above): rounded up, never below one pixel.
  static int ScaledSide(int side, float scale);

  int Width() const { return _width; }
  int Height() const { return _height; }

  // The next row of the source: sourceWidth RGBA pixels, straight alpha.
  // Rows past the last are ignored.
  void AddRow(const std::uint8_t* rgba);

  // The reduced image once every source row is in; empty before that.
  Image Finish();

 private:
  // A factor as a fraction in lowest terms: `source` steps of the result's
  // pixels make one source pixel, `reduced` steps one pixel of the result.
  struct Fraction {
    int source = 1;
    int reduced = 1;
  };
  static Fraction FractionOf(float scale);
  static int ScaledSide(int side, Fraction fraction);

  void Start(int sourceWidth, int sourceHeight);
  void EmitRow();
  void AddScaledRow(const std::uint8_t* rgba);
  void EmitScaledRow();

  int _sourceWidth = 0;
  int _sourceHeight = 0;
  int _halvings = 0;
  // Set for a factor that is no power of two; then _halvings is 0.
  bool _scaled = false;
  Fraction _fraction;
  int _width = 0;
  int _height = 0;
  int _rowsIn = 0;
  int _rowsInBlock = 0;
  // Per reduced pixel of the current row: the sums of r*a, g*a, b*a and a.
  std::vector<std::uint32_t> _sums;
  // Scaled: the row being read, summed across into the result's columns
  // (each weighted by the steps of it a column covers), and the two rows of
  // the result it can fall in, summed down, with the steps they have had.
  std::vector<std::uint32_t> _across;
  std::vector<std::uint64_t> _current;
  std::vector<std::uint64_t> _next;
  int _currentSteps = 0;
  int _nextSteps = 0;
  int _rowsOut = 0;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace engine
