#pragma once

#include <cstdint>

namespace tovrin {

// How a texture is sampled outside 0..1.
enum class TextureWrapMode : std::int32_t {
  Repeat = 0,
  Clamp = 1,
};

}  // namespace tovrin
