#pragma once

#include <cstdint>

#include "engine/SoftwareTexture.h"

namespace engine {

// Fills triangles into a frame of premultiplied RGBA words, with the texture
// sampled per pixel (bilinear or nearest, clamped at its edges), tinted by
// the interpolated vertex colour, and blended over what is there.
//
// Coordinates here are the frame's own: pixels from the top-left corner,
// rows downward. A pixel is covered when its centre lies inside; a centre on
// a shared edge belongs to one of the two triangles only, so a quad's
// diagonal is never blended twice.
class SoftwareRasterizer {
 public:
  struct Frame {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
  };

  // Pixel columns x0 <= x < x1 and rows y0 <= y < y1.
  struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
  };

  struct Corner {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;  // in texels of the texture
    float v = 0.0f;
    std::uint32_t color = 0xFFFFFFFFu;  // premultiplied RGBA word
  };

  // Nearest and bilinear sampling of `texture` (null: the colour alone).
  //
  // `clip` cuts the rows and their spans; only pixels inside `window` as
  // well are written, and those exactly as a fill clipped to `clip` alone
  // writes them (each span steps its texture and colour from where `clip`
  // starts it). A frame can so be drawn again in pieces and come out the
  // same, pixel for pixel.
  static void FillTriangle(const Frame& frame, const Box& clip, const Box& window, const PremultipliedPixels* texture,
                           bool bilinear, const Corner& a, const Corner& b, const Corner& c);

  // A convex polygon of three or four corners (in order round it) whose
  // texture coordinates and colours are one affine map of its positions, as
  // those of a drawn quad are: one pass over its rows instead of two
  // triangles'. The first three corners define the map.
  static void FillPolygon(const Frame& frame, const Box& clip, const Box& window, const PremultipliedPixels* texture,
                          bool bilinear, const Corner* corners, int count);

  static std::uint32_t Premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
};

}  // namespace engine
