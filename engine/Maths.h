#pragma once

#include <numbers>

namespace engine {

// Degrees to radians and back, rounded once from the exact values.
inline constexpr float kDegreesToRadians = static_cast<float>(std::numbers::pi / 180.0);
inline constexpr float kRadiansToDegrees = static_cast<float>(180.0 / std::numbers::pi);

}  // namespace engine
