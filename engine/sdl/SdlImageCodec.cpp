#include "engine/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/ImageReducer.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

namespace {

// A write-only RWops that appends to a vector, so that PNGs can be encoded in memory.
struct VectorSink {
  static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = &out;
    ops->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Out(self).size()); };
    ops->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
      // The PNG writer only asks where it is; it never goes back.
      return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(Out(self).size()) : -1;
    };
    ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    ops->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
      const auto* bytes = static_cast<const std::uint8_t*>(data);
      Out(self).insert(Out(self).end(), bytes, bytes + size * count);
      return count;
    };
    ops->close = [](SDL_RWops* self) -> int {
      SDL_FreeRW(self);
      return 0;
    };
    return ops;
  }

  static std::vector<std::uint8_t>& Out(SDL_RWops* self) {
    return *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
  }
};

}  // namespace

Image DecodePicture(std::span<const std::uint8_t> bytes, float scale, std::string& error) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) {
    error = SDL_GetError();
    return {};
  }
  SurfacePtr decoded(IMG_Load_RW(source, 1));
  if (!decoded) {
    error = IMG_GetError();
    return {};
  }
  if (decoded->w <= 0 || decoded->h <= 0) {
    error = "the picture has no pixels";
    return {};
  }
  // Rows are converted one at a time below; pictures with a palette are
  // converted whole, as SDL converts those only between surfaces.
  if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) {
    decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded) {
      error = SDL_GetError();
      return {};
    }
  }

  ImageReducer reducer(decoded->w, decoded->h, scale);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(decoded->w) * Image::kChannels);
  SDL_LockSurface(decoded.get());
  const auto* pixels = static_cast<const std::uint8_t*>(decoded->pixels);
  bool converted = true;
  for (int y = 0; y < decoded->h && converted; ++y) {
    converted = SDL_ConvertPixels(decoded->w, 1, decoded->format->format, pixels + y * decoded->pitch, decoded->pitch,
                                  SDL_PIXELFORMAT_RGBA32, row.data(), static_cast<int>(row.size())) == 0;
    reducer.AddRow(row.data());
  }
  SDL_UnlockSurface(decoded.get());
  if (!converted) {
    error = SDL_GetError();
    return {};
  }
  return reducer.Finish();
}

std::vector<std::uint8_t> EncodePng(const Image& image, std::string& error) {
  // The surface only borrows the pixels for the length of the call.
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.Pixels().data()), image.Width(), image.Height(), 32, image.Stride(),
      SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    error = SDL_GetError();
    return {};
  }
  std::vector<std::uint8_t> png;
  SDL_RWops* sink = VectorSink::Open(png);
  if (!sink) {
    error = SDL_GetError();
    return {};
  }
  if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0) {
    error = IMG_GetError();
    return {};
  }
  return png;
}

}  // namespace engine::sdl
