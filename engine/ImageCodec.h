#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"

namespace engine {

// The largest picture side we accept; anything wider or taller is refused
// before its pixels are allocated (no device we aim at has larger textures).
inline constexpr int kMaxImageSide = 8192;

// Decodes PNG or JPEG bytes. Bad data (another format, a cut-off file, a
// picture larger than kMaxImageSide) gives an empty image and one error line
// naming `name`, never a crash.
//
// With `halvings` (clamped to 0..8) the picture comes reduced, halved that
// many times: ceil(w / 2^n) x ceil(h / 2^n) pixels, each the alpha-weighted
// mean of the pixels it covers (engine/ImageReducer.h). A PNG is reduced as
// its rows are read, so its full-size pixels are never held.
Image DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name = "picture", int halvings = 0);
// The same reduced by any factor `scale` in (0, 1] (1 keeps every pixel):
// ceil(w * scale) x ceil(h * scale) pixels; a scale of 2^-n is n halvings.
// Clamped as engine/ImageReducer.h says.
Image DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name, float scale);

// The same without the error line: an empty image and `error` says why. It
// touches nothing shared, so pictures may be decoded on several threads at once.
Image DecodeImageQuietly(std::span<const std::uint8_t> bytes, int halvings, std::string& error);
Image DecodeImageQuietly(std::span<const std::uint8_t> bytes, float scale, std::string& error);

// The size a PNG or JPEG stores, read from its header without decoding it;
// nothing (and no log line) for anything else or a cut-off file.
std::optional<PictureSize> PictureSizeOf(std::span<const std::uint8_t> bytes);

// PNG bytes of an image; empty when the image is empty or encoding failed.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Writes the image as a PNG file; false, with an error line, when it cannot.
bool SavePng(const Image& image, const std::filesystem::path& file);

// Reads a PNG or JPEG file; an empty image, with an error line, when it cannot.
Image LoadImageFile(const std::filesystem::path& file);

// The engine reads PNGs itself; JPEGs come through the image library of the
// platform, which the backend's side installs once at start-up
// (engine/sdl/SdlImageCodec.h). Until one is installed JPEGs do not decode,
// with an error that says so. The decoder must be safe to call from several
// threads at once and, like DecodeImageQuietly, touch nothing shared.
using JpegDecoder = Image (*)(std::span<const std::uint8_t> bytes, float scale, std::string& error);
void InstallJpegDecoder(JpegDecoder decoder);

}  // namespace engine
