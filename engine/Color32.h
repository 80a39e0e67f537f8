#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Color.h"

namespace engine {

// A colour as the renderer takes it per vertex: 8 bits a channel, straight alpha.
struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
  }
  static Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
