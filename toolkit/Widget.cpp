/*
 * Turns a widget's pivot and pixel size into its rectangle and caches the quads that Fill
 * produces. Changes of shape raise a version count, and Geometry rebuilds only when that count or
 * SourceVersion differs from the last build.
 */
#include "toolkit/Widget.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace toolkit {

// Leaves the version alone, because the cached quads carry no colour.
void Widget::SetColor(engine::Color color) { _color = color; }

void Widget::SetAlpha(float alpha) { _color.a = std::clamp(alpha, 0.0f, 1.0f); }

void Widget::SetPivot(toolkit::Pivot pivot) {
  if (pivot == _pivot) return;
  _pivot = pivot;
  MarkAsChanged();
}

void Widget::SetDimensions(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  MarkAsChanged();
}

engine::Vector2 Widget::RectMin() const {
  const engine::Vector2 fraction = PivotOffset();
  // A 100 by 40 widget with pivot fraction (0.5, 0.5) starts at (-50, -20).
  return {-fraction.x * static_cast<float>(_width), -fraction.y * static_cast<float>(_height)};
}

std::array<engine::Vector3, 4> Widget::LocalCorners() const {
  const engine::Vector2 min = RectMin();
  const engine::Vector2 max = min + LocalSize();
  return {engine::Vector3{min.x, min.y, 0.0f}, engine::Vector3{min.x, max.y, 0.0f},
          engine::Vector3{max.x, max.y, 0.0f}, engine::Vector3{max.x, min.y, 0.0f}};
}

std::array<engine::Vector3, 4> Widget::WorldCorners() const {
  std::array<engine::Vector3, 4> corners = LocalCorners();
  const engine::Matrix4& toWorld = Object().LocalToWorld();
  for (engine::Vector3& corner : corners) corner = toWorld.MultiplyPoint(corner);
  return corners;
}

const WidgetGeometry& Widget::Geometry() {
  const std::uint64_t source = SourceVersion();
  // The version starts at 1 and the built one at 0, so the first call fills.
  if (_builtVersion != _version || _builtSourceVersion != source) {
    _geometry.Clear();
    Fill(_geometry);
    _builtVersion = _version;
    _builtSourceVersion = source;
  }
  return _geometry;
}

}  // namespace toolkit
