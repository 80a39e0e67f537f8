#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace engine {

// RGBA pixels to PNG bytes with libpng. No checks of its own and no log
// lines: `error` says why when the result is empty; engine/ImageCodec.h
// checks and reports.
std::vector<std::uint8_t> EncodePngPixels(const Image& image, std::string& error);

}  // namespace engine
