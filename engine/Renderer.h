#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/FrameRecord.h"
#include "engine/Image.h"
#include "engine/Texture.h"

namespace engine {

// Draws the frame. The backend registers its renderer as a scene service
// (scene.Service<Renderer>()), starts a frame before the scene runs and
// shows it after; in between, whoever draws (the toolkit, in the scene's
// draw phase) submits draw lists, which the frame keeps, in order, and the
// renderer draws when the frame is finished or shown.
//
// The renderer keeps what the last shown frame drew: a frame that would show
// the same (FrameChanged() false) need be neither drawn nor shown.
class Renderer {
 public:
  // What the renderer did since the frame began; benchmarks and tests read it.
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    int texturesCreated = 0;
  };

  virtual ~Renderer() = default;

  // A texture of the image's pixels. An empty image gives an empty texture
  // (never null); so does a failure of the backend, with an error line.
  // `sourceSize` is the size of the picture the image was reduced from: the
  // texture answers it as its size and draws the image over it (without it,
  // or with a side that is not positive, the image's own size).
  virtual std::shared_ptr<Texture> CreateTexture(const Image& image, std::string_view name = {},
                                                 std::optional<PictureSize> sourceSize = {}) = 0;
  // The same for an image that nobody needs afterwards: a renderer may let go
  // of its pixels as soon as it has its own copy.
  virtual std::shared_ptr<Texture> CreateTexture(Image&& image, std::string_view name = {},
                                                 std::optional<PictureSize> sourceSize = {}) {
    return CreateTexture(static_cast<const Image&>(image), name, sourceSize);
  }

  // Adds the list's batches to the frame, over what was submitted before;
  // each is one draw call. The list may be cleared or changed as soon as
  // this returns: the frame keeps its own copy, and holds its textures.
  void Submit(const DrawList& list);

  // Returns once everything submitted is really drawn (benchmarks call this
  // to measure it).
  virtual void Finish() {}

  // What the frame drew so far.
  const FrameRecord& Frame() const { return _frame; }
  // Whether the frame, as submitted so far, would show anything that the
  // last shown one did not: other triangles, textures, clips, clear colour
  // or size, or no frame was shown yet.
  bool FrameChanged() const;
  // Where the frame draws otherwise than the last shown one
  // (FrameRecord::ChangedAreas); false when all of it may differ.
  bool ChangedAreas(std::vector<FrameRecord::Area>& areas) const;
  // The backend showed the frame: later frames are compared with it.
  void MarkFrameShown();
  // The screen lost what it showed (a window uncovered, resized): the next
  // frame is shown whatever it draws.
  void ForgetShownFrame() { _shownValid = false; }

  // The size of the surface drawn on, in pixels (the screen's size).
  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;

  Color ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }

  const Stats& FrameStats() const { return _stats; }
  // Total textures created so far: "no texture made per frame" is checked with it.
  long long TexturesCreated() const { return _texturesCreated; }

 protected:
  // Whether a texture is one this renderer draws: batches of others draw
  // nothing and are left out of the frame. `hold` may be set to what the
  // frame must keep to draw it later, even once the texture is gone
  // (FrameRecord::Held).
  virtual bool Draws(const Texture& texture, std::shared_ptr<const void>& hold) const = 0;
  // Starts a new frame: nothing submitted, stats at zero.
  void StartFrame();
  // Lets go of both frames and their textures (renderers call it while the
  // device those textures belong to still lives).
  void DropFrames();

  // The size a texture made from `image` answers.
  static PictureSize TextureSize(const Image& image, std::optional<PictureSize> sourceSize) {
    if (image.Empty()) return {};
    if (sourceSize && sourceSize->width > 0 && sourceSize->height > 0) return *sourceSize;
    return {image.Width(), image.Height()};
  }

  Stats _stats;
  long long _texturesCreated = 0;

 private:
  Color _clearColor = Color::Black();
  FrameRecord _frame;
  FrameRecord _shown;
  Color _shownClearColor;
  int _shownWidth = 0;
  int _shownHeight = 0;
  bool _shownValid = false;
};

}  // namespace engine
