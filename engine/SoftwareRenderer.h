#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/BandThreads.h"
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
// the caller waits for them. The threads live as long as the renderer.
class SoftwareRenderer : public Renderer {
 public:
  SoftwareRenderer(int width, int height);

  // A new frame of this size; the textures stay.
  void Resize(int width, int height);

  // Starts a frame: the screen is cleared to the clear colour, the stats reset.
  void BeginFrame();
  // The frame so far, as the screen shows it (top row first, straight alpha).
  Image ReadPixels();

  // Memory that a finished frame is copied into: a window's pixels, rows of
  // `pitch` bytes, four bytes a pixel in `order` from the lowest address.
  enum class ChannelOrder { Rgba, Bgra };
  struct Target {
    void* pixels = nullptr;
    int pitch = 0;
    ChannelOrder order = ChannelOrder::Rgba;
  };
  // Finishes the frame and copies it into `target`, of this renderer's size:
  // each band as soon as it is drawn, by the thread that drew it. Colours go
  // as drawn, premultiplied, which over an opaque clear colour is what the
  // screen shows.
  void FinishInto(const Target& target);
  // The same for only these areas of the frame, which must hold the frame
  // shown last (drawn by FinishInto) everywhere else: what ChangedAreas
  // gave. Each comes out exactly as a whole frame draws it.
  void FinishAreasInto(const Target& target, std::span<const FrameRecord::Area> areas);
  // The frame as drawn so far (premultiplied RGBA words, top row first,
  // OutputWidth() to a row); Finish() first to have all of it.
  const std::uint32_t* DrawnPixels() const { return _pixels.data(); }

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
  using Area = FrameRecord::Area;
  // Where a batch's triangles lie on the frame (rows from the top).
  struct Bounds {
    float x0, y0, x1, y1;
  };

  // Draws the batches not drawn yet into `area`; with `bounds` (one per
  // batch), those that lie elsewhere are passed over.
  void DrawArea(const Area& area, std::span<const Bounds> bounds = {});
  void CopyArea(const Area& area, const Target& target) const;
  void Draw(std::size_t batch, const Area& area);
  void MeasureBatches();
  // Draws (when `draw`) and copies into `target` (when it has pixels) each
  // of the disjoint areas.
  void DrawAndCopy(const Target& target, std::span<const Area> areas, bool draw);

  int _width = 0;
  int _height = 0;
  std::vector<std::uint32_t> _pixels;  // premultiplied, top row first
  bool _clearPending = true;
  std::size_t _drawnBatches = 0;       // of the frame's, drawn into _pixels
  std::vector<Area> _pieces;     // what each thread draws
  std::vector<Bounds> _bounds;   // of the frame's batches, for drawing areas
  BandThreads _bands;
};

}  // namespace engine
