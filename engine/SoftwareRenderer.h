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
// Drawing is lazy: Submit only keeps the frame's triangles (and a share of
// their textures' pixels); they are drawn when the frame's pixels are asked
// for (ReadPixels, Finish). A test that never looks at the screen pays
// nothing for it. A large frame is drawn in bands of rows on a few threads
// at once, with the same result as on one; the caller waits for them.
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
  void Submit(const DrawList& list) override;
  void Finish() override;
  int OutputWidth() const override { return _width; }
  int OutputHeight() const override { return _height; }

 private:
  struct Batch {
    std::shared_ptr<const PremultipliedPixels> pixels;  // null: untextured
    bool bilinear = true;
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  void DrawRows(int rowStart, int rowEnd);
  void Draw(const Batch& batch, int rowStart, int rowEnd);

  int _width = 0;
  int _height = 0;
  std::vector<std::uint32_t> _frame;  // premultiplied, top row first
  bool _clearPending = true;
  std::vector<Vertex> _vertices;      // submitted, not drawn yet
  std::vector<std::int32_t> _indices;
  std::vector<Batch> _batches;
};

}  // namespace engine
