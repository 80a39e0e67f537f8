#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "toolkit/Pivot.h"
#include "toolkit/WidgetGeometry.h"

namespace toolkit {

// Base of everything the toolkit draws: a rectangle of whole pixels on its
// object's transform, placed by its pivot, with a colour and a depth that
// orders it among the widgets of its panel (higher is drawn later, on top).
// Sizes and positions are in the units of the toolkit's root: screen pixels
// when nothing in between is scaled.
class Widget : public engine::Component {
 public:
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

  engine::Color Color() const { return _color; }
  void SetColor(engine::Color color);
  // Opacity is the colour's alpha; the panels above multiply it when drawing.
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha);

  toolkit::Pivot Pivot() const { return _pivot; }
  void SetPivot(toolkit::Pivot pivot);
  engine::Vector2 PivotOffset() const { return PivotFraction(_pivot); }

  int Width() const { return _width; }
  int Height() const { return _height; }
  void SetWidth(int width) { SetDimensions(width, _height); }
  void SetHeight(int height) { SetDimensions(_width, height); }
  // Negative sizes are taken as zero.
  void SetDimensions(int width, int height);
  engine::Vector2 LocalSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

  // Bottom-left, top-left, top-right, bottom-right: in the object's own space,
  // and in world space.
  std::array<engine::Vector3, 4> LocalCorners() const;
  std::array<engine::Vector3, 4> WorldCorners() const;

  // Sizes the widget to its content (the sprite or texture at one pixel per
  // pixel); widgets without content keep their size.
  virtual void MakePixelPerfect() {}

  // Something the geometry depends on changed outside the setters.
  void MarkAsChanged() { ++_version; }

  // The widget's quads in its own space, rebuilt only when it changed.
  const WidgetGeometry& Geometry();

 protected:
  // Fills `geometry` (already cleared) with this widget's quads.
  virtual void Fill(WidgetGeometry& geometry) = 0;

  // A count that changes when what the widget draws from changes on its own
  // (an atlas whose picture was loaded or let go).
  virtual std::uint64_t SourceVersion() const { return 0; }

  // The rectangle that the pivot places: x, y of the lower-left corner in the
  // object's own space, and the size.
  engine::Vector2 RectMin() const;

 private:
  int _depth = 0;
  engine::Color _color = engine::Color::White();
  toolkit::Pivot _pivot = toolkit::Pivot::Center;
  int _width = 100;
  int _height = 100;

  std::uint64_t _version = 1;
  std::uint64_t _builtVersion = 0;
  std::uint64_t _builtSourceVersion = 0;
  WidgetGeometry _geometry;
};

}  // namespace toolkit
