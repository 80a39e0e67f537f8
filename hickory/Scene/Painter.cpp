/*
 * Turns shapes into pixels by asking, for each pixel near a shape, how far its centre lies from
 * the outline. The shape methods hand Fill a bounding box and a signed distance, negative inside;
 * Fill turns the distance into coverage and Blend lays the colour over the image. Text takes its
 * coverage from rendered glyphs instead, and the gradient writes pixels directly. Each call paints
 * over what earlier ones left, so the order of calls decides what is in front.
 */
#include "hickory/Scene/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Font.h"

namespace hickory {

namespace {

using engine::Vector2;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Coverage of a pixel whose centre lies `distance` outside the shape.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Finds the nearest point of the segment by projecting p on it and clamping t to the ends. When
// both ends coincide, t stays 0, which avoids dividing by zero and gives the distance to that
// point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab{b.x - a.x, b.y - a.y};
  const Vector2 ap{p.x - a.x, p.y - a.y};
  const float lengthSquared = Dot(ab, ab);
  const float t = lengthSquared > 0.0f ? std::clamp(Dot(ap, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return Length({ap.x - ab.x * t, ap.y - ab.y * t});
}

}  // namespace

// The box is widened by a pixel for the soft edge and cut to the image, so a shape may hang over
// the border. It must enclose the whole shape, since nothing outside it is tested. A centre
// exactly on the outline gets coverage 0.5.
template <typename Distance>
void Painter::Fill(Vector2 min, Vector2 max, engine::Color color, Distance distance) {
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
  const int x1 = std::min(_image.Width(), static_cast<int>(std::ceil(max.x)) + 1);
  const int y1 = std::min(_image.Height(), static_cast<int>(std::ceil(max.y)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float coverage = Coverage(distance(Vector2{x + 0.5f, y + 0.5f}));
      if (coverage > 0.0f) Blend(x, y, color, coverage);
    }
  }
}

// Source-over mixing with colours not premultiplied by alpha, hence the division by the resulting
// alpha. An opaque colour at coverage 0.5 over a clear pixel keeps its full colour and gets alpha
// 0.5, so edges don't darken.
void Painter::Blend(int x, int y, engine::Color color, float coverage) {
  const float a = color.a * coverage;
  // Most pixels of a shape lie wholly inside it: an opaque colour hides what was there.
  if (a >= 1.0f) {
    _image.SetPixel(x, y, color);
    return;
  }
  const engine::Color under = _image.PixelAt(x, y);
  const float outA = a + under.a * (1.0f - a);
  // Both layers are fully clear here, and mixing would divide by zero.
  if (outA <= 0.0f) return;
  auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1.0f - a)) / outA; };
  _image.SetPixel(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
}

void Painter::Circle(Vector2 center, float radius, engine::Color color) {
  Fill({center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}, color,
       [&](Vector2 p) { return Length({p.x - center.x, p.y - center.y}) - radius; });
}

void Painter::Ring(Vector2 center, float radius, float width, engine::Color color) {
  // The distance is taken from the middle of the band: radius 10 and width 4 give a middle of 8,
  // so the ring covers 6 to 10.
  const float middle = radius - width / 2.0f;
  Fill({center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}, color,
       [&](Vector2 p) { return std::abs(Length({p.x - center.x, p.y - center.y}) - middle) - width / 2.0f; });
}

void Painter::RoundedRect(Vector2 min, Vector2 max, float cornerRadius, engine::Color color) {
  const Vector2 center{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
  // The half size of the box left after taking the corner radius off each side. Measuring from
  // that box and subtracting the radius rounds the corners; the min term supplies the negative
  // distance inside it.
  const Vector2 half{(max.x - min.x) / 2.0f - cornerRadius, (max.y - min.y) / 2.0f - cornerRadius};
  Fill(min, max, color, [&](Vector2 p) {
    const Vector2 q{std::abs(p.x - center.x) - half.x, std::abs(p.y - center.y) - half.y};
    const float outside = Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
    return outside + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
  });
}

// Clamping to the segment's ends is what makes them round, and equal ends give a dot of diameter
// `width`.
void Painter::Line(Vector2 from, Vector2 to, float width, engine::Color color) {
  const float r = width / 2.0f;
  Fill({std::min(from.x, to.x) - r, std::min(from.y, to.y) - r}, {std::max(from.x, to.x) + r, std::max(from.y, to.y) + r},
       color, [&](Vector2 p) { return SegmentDistance(p, from, to) - r; });
}

void Painter::Triangle(Vector2 a, Vector2 b, Vector2 c, engine::Color color) {
  // Wound either way: inside lies on the same side of all three edges.
  const float winding = Cross({b.x - a.x, b.y - a.y}, {c.x - a.x, c.y - a.y}) >= 0.0f ? 1.0f : -1.0f;
  Fill({std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})}, {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})},
       color, [&](Vector2 p) {
         // The segments give only the size of the distance; the side tests below give its sign.
         const float edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
         const bool inside = winding * Cross({b.x - a.x, b.y - a.y}, {p.x - a.x, p.y - a.y}) >= 0.0f &&
                             winding * Cross({c.x - b.x, c.y - b.y}, {p.x - b.x, p.y - b.y}) >= 0.0f &&
                             winding * Cross({a.x - c.x, a.y - c.y}, {p.x - c.x, p.y - c.y}) >= 0.0f;
         return inside ? -edge : edge;
       });
}

void Painter::Star(Vector2 center, float outerRadius, float innerRadius, engine::Color color) {
  constexpr int kCorners = 10;
  std::array<Vector2, kCorners> corners;
  for (int i = 0; i < kCorners; ++i) {
    // Corners lie 36 degrees apart, even ones on the tips and odd ones in the notches.
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
    // Image rows run downwards, so the top point is at -y.
    corners[static_cast<std::size_t>(i)] = {center.x + radius * std::sin(angle), center.y - radius * std::cos(angle)};
  }
  Fill({center.x - outerRadius, center.y - outerRadius}, {center.x + outerRadius, center.y + outerRadius}, color,
       [&](Vector2 p) {
         // Distance to the outline, negative inside (even-odd crossing test).
         float edge = std::numeric_limits<float>::max();
         bool inside = false;
         // j trails i by one and starts at the last corner, which closes the outline.
         for (std::size_t i = 0, j = kCorners - 1; i < kCorners; j = i++) {
           const Vector2 a = corners[i];
           const Vector2 b = corners[j];
           edge = std::min(edge, SegmentDistance(p, a, b));
           // The first test passes only for an edge with ends on different sides of p's row, so
           // b.y - a.y is never zero in the division.
           if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
         }
         return inside ? -edge : edge;
       });
}

// Replaces pixels instead of blending, so it wipes out anything painted before. A single row takes
// the top colour.
void Painter::VerticalGradient(engine::Color top, engine::Color bottom) {
  for (int y = 0; y < _image.Height(); ++y) {
    const float t = _image.Height() > 1 ? static_cast<float>(y) / static_cast<float>(_image.Height() - 1) : 0.0f;
    const engine::Color color = engine::Color::Lerp(top, bottom, t);
    for (int x = 0; x < _image.Width(); ++x) _image.SetPixel(x, y, color);
  }
}

void Painter::Text(const engine::Font& font, std::string_view text, Vector2 center, engine::Color color) {
  const engine::Image glyphs = font.Render(text);
  // Rounded to whole pixels, so glyph pixels land one to one without being resampled.
  const int left = static_cast<int>(std::lround(center.x - glyphs.Width() / 2.0f));
  const int top = static_cast<int>(std::lround(center.y - glyphs.Height() / 2.0f));
  for (int y = 0; y < glyphs.Height(); ++y) {
    for (int x = 0; x < glyphs.Width(); ++x) {
      const float coverage = glyphs.PixelAt(x, y).a;
      if (coverage > 0.0f) Blend(left + x, top + y, color, coverage);
    }
  }
}

}  // namespace hickory
