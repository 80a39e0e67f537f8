#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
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
Image DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name = "picture");

// PNG bytes of an image; empty when the image is empty or encoding failed.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Writes the image as a PNG file; false, with an error line, when it cannot.
bool SavePng(const Image& image, const std::filesystem::path& file);

// Reads a PNG or JPEG file; an empty image, with an error line, when it cannot.
Image LoadImageFile(const std::filesystem::path& file);

}  // namespace engine
