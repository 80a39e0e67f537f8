#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Texture.h"

namespace engine {

// Pixels as the software renderer samples them: RGBA bytes in one 32-bit
// word each (R in the lowest byte), with premultiplied alpha so that
// filtering and blending need no division. A border of one texel repeats
// the edge all round, so that sampling up to a texel outside the picture
// reads what clamping would, without clamping each sample.
struct PremultipliedPixels {
  int width = 0;   // of the stored pixels, without the border
  int height = 0;
  int stride = 0;  // words from one row to the next: width + 2
  // stride x (height + 2) words. Left uninitialised when made: every word is
  // written before it is read, and zeroing a large picture first costs as
  // much as converting it.
  std::unique_ptr<std::uint32_t[]> words;

  static PremultipliedPixels From(const Image& image);
  // The same; the image's pixels are let go of as soon as they are
  // converted, before the halved copies are made.
  static PremultipliedPixels From(Image&& image);

  std::size_t WordCount() const { return static_cast<std::size_t>(stride) * static_cast<std::size_t>(height + 2); }

  // The picture's top-left texel; rows and columns -1 and width/height are the border.
  const std::uint32_t* Origin() const { return words.get() + stride + 1; }
  std::uint32_t& At(int x, int y) { return words[static_cast<std::size_t>(y + 1) * stride + (x + 1)]; }
  std::uint32_t At(int x, int y) const { return words[static_cast<std::size_t>(y + 1) * stride + (x + 1)]; }

  // Level 0 is this picture, level n its n-th halving (each texel the mean
  // of four), for drawing the picture much smaller than it is without losing
  // its thin parts to sampling. A level is made the first time it is asked
  // for, so pictures never drawn small never hold one; the threads that draw
  // a frame may ask at once.
  int LevelCount() const { return _levelCount; }
  const PremultipliedPixels& Level(int n) const;
  // How many of the smaller levels exist so far.
  int LevelsMade() const;

 private:
  struct Smaller;
  int _levelCount = 1;
  std::shared_ptr<Smaller> _smaller;
};

// A texture of the software renderer. Its pixels are shared with the frames
// that draw it, so a frame may be drawn after the texture itself is gone.
// Texture coordinates are mapped onto the stored pixels, so a texture that
// answers a larger size than it stores (`size`) draws over the same place.
class SoftwareTexture : public Texture {
 public:
  // Without `size`, the texture answers the size of its pixels.
  SoftwareTexture(std::shared_ptr<const PremultipliedPixels> pixels, std::string name,
                  std::optional<PictureSize> size = {});

  const std::shared_ptr<const PremultipliedPixels>& Pixels() const { return _pixels; }

 private:
  std::shared_ptr<const PremultipliedPixels> _pixels;
};

}  // namespace engine
