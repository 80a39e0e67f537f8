/*
 * Encodes an image through libpng's simplified write interface, into memory only.
 */
#include "engine/PngEncoder.h"

#include <png.h>

namespace engine {

std::vector<std::uint8_t> EncodePngPixels(const Image& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width());
  png.height = static_cast<png_uint_32>(image.Height());
  png.format = PNG_FORMAT_RGBA;

  // Once for the size, once for the bytes.
  png_alloc_size_t size = 0;
  // Counted in components by libpng, which are bytes for 8-bit channels.
  const png_int_32 stride = static_cast<png_int_32>(image.Stride());
  // With no buffer given, libpng only works out the size needed.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.Pixels().data(), stride, nullptr)) {
    error = png.message;
    png_image_free(&png);
    return {};
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pixels().data(), stride, nullptr)) {
    error = png.message;
    png_image_free(&png);
    return {};
  }
  png_image_free(&png);
  // The second call sets size to the bytes really written, so any surplus is dropped.
  bytes.resize(size);
  return bytes;
}

}  // namespace engine
