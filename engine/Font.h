#pragma once

#include <string>
#include <string_view>

#include "engine/Image.h"

namespace engine {

// A typeface at one pixel size, opened through TextRenderer::OpenFont.
// Text is UTF-8; every call lays out one line ('\n' is not special: the
// caller wraps and stacks lines, LineHeight() apart).
class Font {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  virtual ~Font() = default;

  const std::string& Name() const { return _name; }
  int PixelSize() const { return _pixelSize; }

  // Distance between the baselines of two lines; Ascent above the baseline,
  // Descent below it (positive), both in pixels.
  virtual int LineHeight() const = 0;
  virtual int Ascent() const = 0;
  virtual int Descent() const = 0;

  // The size Render would give, without drawing: height is Ascent + Descent.
  virtual Size Measure(std::string_view text) const = 0;

  // The line in white, its coverage in the alpha channel, so that a vertex
  // colour tints it; the image is Measure(text) large, the baseline Ascent()
  // pixels below its top. Empty text gives an empty image. Render once and
  // keep the texture: labels cache theirs until the text changes.
  virtual Image Render(std::string_view text) const = 0;

 protected:
  Font(std::string name, int pixelSize) : _name(std::move(name)), _pixelSize(pixelSize) {}

 private:
  std::string _name;
  int _pixelSize = 0;
};

}  // namespace engine
