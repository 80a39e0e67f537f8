#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Texture.h"

namespace engine {

// Draws the frame. The backend registers its renderer as a scene service
// (scene.Service<Renderer>()), clears the screen before the frame runs and
// shows it after; in between, whoever draws (the toolkit, in the scene's
// draw phase) submits draw lists, which are drawn at once, in order.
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

  // Draws the list's batches, one draw call each, over what was submitted
  // before. The list may be cleared or changed as soon as this returns.
  virtual void Submit(const DrawList& list) = 0;

  // Returns once everything submitted is really drawn: renderers may queue
  // the work (benchmarks call this to measure it).
  virtual void Finish() {}

  // The size of the surface drawn on, in pixels (the screen's size).
  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;

  Color ClearColor() const { return _clearColor; }
  void SetClearColor(Color color) { _clearColor = color; }

  const Stats& FrameStats() const { return _stats; }
  // Total textures created so far: "no texture made per frame" is checked with it.
  long long TexturesCreated() const { return _texturesCreated; }

 protected:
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
};

}  // namespace engine
