#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/sdl/SdlTexture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

// The renderer over SDL's 2D renderer, for windows: each batch of a draw
// list is one SDL_RenderGeometryRaw call. Submitted coordinates have their
// origin at the bottom left; SDL's at the top left, so y is flipped here and
// nowhere else. (SDL's software renderer samples triangles up to a texel off
// and blends scaled or tinted pictures slowly: headless runs draw with
// engine::SoftwareRenderer instead.)
class SdlRenderer : public Renderer {
 public:
  // Draws into the window with the GPU; null when no driver offers one.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
  // Draws into memory with the software renderer, into a target texture that
  // can change size without losing the textures made so far.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Starts a frame: nothing submitted (the screen is cleared to the clear
  // colour when the frame is drawn), the frame's stats reset.
  void BeginFrame();
  // Draws the frame and shows it in the window (nothing to show offscreen).
  void Present();
  // What was drawn so far, as the screen shows it (top row first).
  Image ReadPixels();
  // Offscreen only: a new target of this size (the old picture is lost).
  bool ResizeOffscreen(int width, int height);
  bool IsOffscreen() const { return _target != nullptr; }

  bool IsSoftware() const { return _software; }
  const std::string& DriverName() const { return _driverName; }

  using Renderer::CreateTexture;
  std::shared_ptr<Texture> CreateTexture(const Image& image, std::string_view name = {},
                                         std::optional<PictureSize> sourceSize = {}) override;
  // Draws the frame so far, and what SDL still holds queued.
  void Finish() override;
  int OutputWidth() const override;
  int OutputHeight() const override;

 protected:
  bool Draws(const Texture& texture, std::shared_ptr<const void>& hold) const override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  bool MakeTarget(int width, int height);
  // Hands SDL the frame's batches it has not had yet (the clear first).
  void DrawPending();
  void LayOutQuadForSoftware(std::int32_t p, std::int32_t n1, std::int32_t q, std::int32_t n2);

  std::shared_ptr<RenderDevice> _device;
  SDL_Surface* _surface = nullptr;  // offscreen: the renderer's own (unused) surface, owned
  SDL_Texture* _target = nullptr;   // offscreen: what is drawn into, owned
  int _targetWidth = 0;
  int _targetHeight = 0;
  bool _software = false;
  std::string _driverName;
  int _maxTextureWidth = 0;
  int _maxTextureHeight = 0;
  bool _cleared = false;
  std::size_t _drawnBatches = 0;  // of the frame's, handed to SDL
  std::vector<Vertex> _vertices;  // the frame's, y flipped (and quads laid out for SDL)
  std::vector<std::int32_t> _indices;
  std::vector<std::uint8_t> _converted;
};

}  // namespace engine::sdl
