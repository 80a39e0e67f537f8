/*
 * Decodes a compressed picture from memory through SDL_image and feeds it row by row, as RGBA, to
 * an ImageReducer, whose result is returned. Each failure it detects sets the error text and gives
 * back an empty image. InstallImageLibrary registers this path as the engine's JPEG decoder.
 */
#include "engine/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/ImageCodec.h"
#include "engine/ImageReducer.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

Image DecodePicture(std::span<const std::uint8_t> bytes, float scale, std::string& error) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) {
    error = SDL_GetError();
    return {};
  }
  // The 1 makes IMG_Load_RW close the source, on failure too, so no path below frees it.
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
    // Rows start pitch bytes apart, which can exceed their pixels: three RGB24 pixels take 9 bytes
    // but may be padded to 12.
    converted = SDL_ConvertPixels(decoded->w, 1, decoded->format->format, pixels + y * decoded->pitch, decoded->pitch,
                                  SDL_PIXELFORMAT_RGBA32, row.data(), static_cast<int>(row.size())) == 0;
    reducer.AddRow(row.data());
  }
  SDL_UnlockSurface(decoded.get());
  // A failed row ends the loop, and the partly fed reducer is dropped.
  if (!converted) {
    error = SDL_GetError();
    return {};
  }
  return reducer.Finish();
}

void InstallImageLibrary() { InstallJpegDecoder(&DecodePicture); }

}  // namespace engine::sdl
