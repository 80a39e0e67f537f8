/*
 * Keeps a rectangle as a corner plus a size and derives the far edges by addition whenever they
 * are asked for, so moving x or y shifts the whole rectangle.
 */
#pragma once

#include <algorithm>

#include "engine/Vector2.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Size() const { return {width, height}; }

  constexpr bool Contains(Vector2 p) const {
    // All four edges count, so two rectangles side by side both contain a point on their shared
    // edge.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool Overlaps(const Rect& o) const {
    return o.XMax() >= XMin() && o.XMin() <= XMax() && o.YMax() >= YMin() && o.YMin() <= YMax();
  }
  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  // Spans x 0 to 10 and 6 to 20 give x 6 and width 4; for 0 to 2 and 5 to 7, x1 - x0 is -3 and the
  // width is clamped to 0.
  static Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
