#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Image.h"
#include "engine/Rect.h"
#include "engine/Renderer.h"
#include "engine/SoftwareTexture.h"

namespace engine {

// Draws into memory, on the CPU, the same on every machine: what headless
// runs, tests, goldens and benchmarks see.
//
// Drawing is lazy: the frame only keeps what was submitted; it is drawn
// when the frame's pixels are asked for (ReadPixels, Finish). A test that
// never looks at the screen pays nothing for it. A large frame is drawn in
// bands of rows on a few threads at once, with the same result as on one;
// the caller waits for them.
class SoftwareRenderer : public Renderer {
 public:
  SoftwareRenderer(int width, int height);

  // A new frame of this size; the textures stay.
  void Resize(int width, int height);

  // Starts a frame: the screen is cleared to the clear colour, the stats reset.
  void BeginFrame();
  // The frame so far, as the screen shows it (top row first, straight alpha).
  Image ReadPixels();

  std::shared_ptr<Texture> CreateTexture(const Image& image, std::string_view name = {},
                                         std::optional<PictureSize> sourceSize = {}) override;
  std::shared_ptr<Texture> CreateTexture(Image&& image, std::string_view name = {},
                                         std::optional<PictureSize> sourceSize = {}) override;
  void Finish() override;
  int OutputWidth() const override { return _width; }
  int OutputHeight() const override { return _height; }

 protected:
  // Holds the texture's pixels: a frame may be drawn once its textures are gone.
  bool Draws(const Texture& texture, std::shared_ptr<const void>& hold) const override;

 private:
  void DrawRows(int rowStart, int rowEnd);
  void Draw(std::size_t batch, int rowStart, int rowEnd);

  int _width = 0;
  int _height = 0;
  std::vector<std::uint32_t> _pixels;  // premultiplied, top row first
  bool _clearPending = true;
  std::size_t _drawnBatches = 0;       // of the frame's, drawn into _pixels
};

}  // namespace engine
