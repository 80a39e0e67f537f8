#pragma once

#include <cstdint>

#include "engine/Vector2.h"

namespace toolkit {

// A point of a rectangle: where a widget's position sits on it, or which
// point of a container an anchor holds on to.
enum class Pivot : std::int32_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

// The point as a fraction of the rectangle: (0, 0) bottom left, (1, 1) top right.
constexpr engine::Vector2 PivotFraction(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

}  // namespace toolkit
