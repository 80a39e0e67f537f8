#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/Image.h"

namespace engine {

// PNG bytes to RGBA pixels (8 bits a channel, straight alpha) with libpng,
// reduced by `scale` while the rows are read (engine/ImageReducer.h): a
// reduced picture never exists at full size. Interlaced pictures are read
// whole first. No checks of its own and no log lines: `error` says why when
// the result is empty; engine/ImageCodec.h checks and reports.
Image DecodePng(std::span<const std::uint8_t> bytes, float scale, std::string& error);

}  // namespace engine
