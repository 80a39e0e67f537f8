#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// The software renderer's surfaces and blitters are fastest with this
// format, and the GPU drivers all take it.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Rect ToSdlClip(const Rect& clip, int outputHeight) {
  const int x0 = static_cast<int>(std::lround(clip.XMin()));
  const int x1 = static_cast<int>(std::lround(clip.XMax()));
  const int top = static_cast<int>(std::lround(outputHeight - clip.YMax()));
  const int bottom = static_cast<int>(std::lround(outputHeight - clip.YMin()));
  return {x0, top, x1 - x0, bottom - top};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return nullptr;
  std::unique_ptr<SdlRenderer> gpu(new SdlRenderer(renderer, nullptr));
  // Asked for by name (SDL_RENDER_DRIVER=software), SDL gives its software
  // renderer even so: that is no GPU either.
  if (gpu->IsSoftware()) return nullptr;
  return gpu;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kTextureFormat);
  if (!surface) {
    Log::Error(std::string("Cannot create the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> offscreen(new SdlRenderer(renderer, surface));
  if (!offscreen->MakeTarget(width, height)) return nullptr;
  return offscreen;
}

bool SdlRenderer::MakeTarget(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  SDL_Renderer* renderer = _device->renderer;
  SDL_Texture* target = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    Log::Error(std::string("Cannot create the offscreen target: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer, target);
  if (_target) SDL_DestroyTexture(_target);
  _target = target;
  _targetWidth = width;
  _targetHeight = height;
  return true;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : _device(std::make_shared<RenderDevice>(RenderDevice{renderer})), _surface(surface) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _driverName = info.name ? info.name : "";
    _maxTextureWidth = info.max_texture_width;
    _maxTextureHeight = info.max_texture_height;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  // The frames' textures go while their device still lives.
  DropFrames();
  SDL_Renderer* renderer = _device->renderer;
  // Textures still held elsewhere see the device go and stop using it.
  _device.reset();
  if (_target) SDL_DestroyTexture(_target);
  SDL_DestroyRenderer(renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

bool SdlRenderer::ResizeOffscreen(int width, int height) {
  if (!_target) return false;
  if (width == _targetWidth && height == _targetHeight) return true;
  return MakeTarget(width, height);
}

void SdlRenderer::BeginFrame() {
  StartFrame();
  _cleared = false;
  _drawnBatches = 0;
}

void SdlRenderer::Present() {
  DrawPending();
  if (!_target) SDL_RenderPresent(_device->renderer);
}

void SdlRenderer::Finish() {
  DrawPending();
  SDL_RenderFlush(_device->renderer);
}

Image SdlRenderer::ReadPixels() {
  DrawPending();
  Image image(OutputWidth(), OutputHeight());
  if (image.Empty()) return image;
  if (SDL_RenderReadPixels(_device->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(),
                           image.Stride()) != 0) {
    Log::Error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
    return {};
  }
  return image;
}

int SdlRenderer::OutputWidth() const {
  if (_target) return _targetWidth;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_device->renderer, &width, &height);
  return width;
}

int SdlRenderer::OutputHeight() const {
  if (_target) return _targetHeight;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_device->renderer, &width, &height);
  return height;
}

bool SdlRenderer::Draws(const Texture& texture, std::shared_ptr<const void>&) const {
  const auto* own = dynamic_cast<const SdlTexture*>(&texture);
  return own && own->HandleFor(_device.get());
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Image& image, std::string_view name,
                                                    std::optional<PictureSize> sourceSize) {
  const auto empty = [&] { return std::make_shared<SdlTexture>(_device, nullptr, 0, 0, std::string(name)); };
  if (image.Empty()) return empty();
  if ((_maxTextureWidth > 0 && image.Width() > _maxTextureWidth) ||
      (_maxTextureHeight > 0 && image.Height() > _maxTextureHeight)) {
    Log::Error("Cannot make a texture of " + std::string(name) + ": " + std::to_string(image.Width()) + "x" +
               std::to_string(image.Height()) + " is larger than this renderer takes (" +
               std::to_string(_maxTextureWidth) + "x" + std::to_string(_maxTextureHeight) + ")");
    return empty();
  }

  SDL_Renderer* renderer = _device->renderer;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
  if (!texture) {
    Log::Error("Cannot make a texture of " + std::string(name) + ": " + SDL_GetError());
    return empty();
  }
  _converted.resize(image.Pixels().size());
  SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), image.Stride(),
                    kTextureFormat, _converted.data(), image.Stride());
  if (SDL_UpdateTexture(texture, nullptr, _converted.data(), image.Stride()) != 0) {
    Log::Error("Cannot fill the texture of " + std::string(name) + ": " + SDL_GetError());
    SDL_DestroyTexture(texture);
    return empty();
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  ++_texturesCreated;
  ++_stats.texturesCreated;
  // SDL's texture keeps the image's own size; texture coordinates run over
  // it from 0 to 1 whatever size the texture answers.
  const PictureSize size = TextureSize(image, sourceSize);
  return std::make_shared<SdlTexture>(_device, texture, size.width, size.height, std::string(name));
}

namespace {

// Whether the texture lies on a quad without a quarter turn: corners level
// with each other share their texture coordinate along that axis.
bool TextureFollowsScreenAxes(const Vertex* const ring[4]) {
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (ring[i]->position.x == ring[j]->position.x && ring[i]->uv.x != ring[j]->uv.x) return false;
      if (ring[i]->position.y == ring[j]->position.y && ring[i]->uv.y != ring[j]->uv.y) return false;
    }
  }
  return true;
}

}  // namespace

void SdlRenderer::LayOutQuadForSoftware(std::int32_t p, std::int32_t n1, std::int32_t q, std::int32_t n2) {
  // SDL's software renderer turns two triangles that share a diagonal and
  // form an upright rectangle into one rectangle copy, which is fast; but it
  // finds the rectangle only when the shared diagonal runs from the top-left
  // to the bottom-right corner on the screen, and it copies the texture
  // without turning it. So the triangles share that diagonal, and a quad
  // whose texture is turned a quarter gets six vertices of its own, which
  // keeps it two triangles.
  const std::int32_t ring[4] = {p, n1, q, n2};
  const Vertex* corners[4];
  int first = 0;
  for (int i = 0; i < 4; ++i) {
    corners[i] = &_vertices[static_cast<std::size_t>(ring[i])];
    const Vector2 at = corners[i]->position;
    const Vector2 best = corners[first]->position;
    if (at.x + at.y < best.x + best.y) first = i;  // y runs down here: the top-left corner
  }
  const int order[6] = {first, (first + 1) % 4, (first + 2) % 4, first, (first + 2) % 4, (first + 3) % 4};
  if (TextureFollowsScreenAxes(corners)) {
    for (const int k : order) _indices.push_back(ring[k]);
    return;
  }
  // Copied first: adding vertices may move the ones the corners point at.
  const Vertex copies[4] = {*corners[0], *corners[1], *corners[2], *corners[3]};
  for (const int k : order) {
    _indices.push_back(static_cast<std::int32_t>(_vertices.size()));
    _vertices.push_back(copies[k]);
  }
}

void SdlRenderer::DrawPending() {
  SDL_Renderer* renderer = _device->renderer;
  if (!_cleared) {
    const Color32 clear = Color32::From(ClearColor());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    _cleared = true;
  }
  const FrameRecord& frame = Frame();
  const std::span<const FrameRecord::Batch> batches = frame.Batches();
  if (_drawnBatches == batches.size()) return;
  const float outputHeight = static_cast<float>(OutputHeight());

  // SDL's y runs down from the top.
  _vertices.assign(frame.Vertices().begin(), frame.Vertices().end());
  for (Vertex& v : _vertices) v.position.y = outputHeight - v.position.y;
  const std::span<const std::int32_t> indices = frame.Indices();

  for (; _drawnBatches < batches.size(); ++_drawnBatches) {
    const FrameRecord::Batch& batch = batches[_drawnBatches];
    // The frame has only textures this renderer draws; one that went since
    // it was submitted (its object destroyed at the frame's end) is not drawn.
    if (batch.TextureGone()) continue;
    SDL_Texture* texture =
        batch.texture ? static_cast<const SdlTexture*>(batch.texture)->HandleFor(_device.get()) : nullptr;
    if (batch.texture && !texture) continue;

    if (batch.clip) {
      const SDL_Rect clip = ToSdlClip(*batch.clip, static_cast<int>(outputHeight));
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
    } else {
      SDL_RenderSetClipRect(renderer, nullptr);
    }

    _indices.clear();
    const std::int32_t* at = indices.data() + batch.firstIndex;
    const std::uint32_t count = batch.indexCount - batch.indexCount % 3;
    for (std::uint32_t t = 0; t < count;) {
      // AddQuad's pair of triangles: (p, n1, q) and (p, q, n2).
      if (_software && t + 6 <= count && at[t + 3] == at[t] && at[t + 4] == at[t + 2]) {
        LayOutQuadForSoftware(at[t], at[t + 1], at[t + 2], at[t + 5]);
        t += 6;
        continue;
      }
      _indices.insert(_indices.end(), at + t, at + t + 3);
      t += 3;
    }

    static_assert(sizeof(Color32) == sizeof(SDL_Color), "vertex colours go to SDL as they are");
    SDL_RenderGeometryRaw(renderer, texture, &_vertices[0].position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&_vertices[0].color), sizeof(Vertex),
                          texture ? &_vertices[0].uv.x : nullptr, sizeof(Vertex), static_cast<int>(_vertices.size()),
                          _indices.data(), static_cast<int>(_indices.size()), sizeof(std::int32_t));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine::sdl
