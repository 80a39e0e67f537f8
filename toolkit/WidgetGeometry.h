#pragma once

#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "engine/Vector2.h"

namespace toolkit {

// A widget's quads in its object's own space, before its transform and
// colour are applied: what stays the same from frame to frame.
struct WidgetGeometry {
  struct Corner {
    engine::Vector2 position;
    engine::Vector2 uv;  // top-left origin, as engine::Vertex takes it
  };

  // Held by what the widget draws from (its atlas, its own texture), not
  // here: a hidden widget's old quads must not keep a let-go picture alive.
  std::weak_ptr<engine::Texture> texture;
  // Four corners a quad: bottom-left, top-left, top-right, bottom-right.
  std::vector<Corner> corners;

  std::size_t QuadCount() const { return corners.size() / 4; }
  void Clear() {
    texture.reset();
    corners.clear();
  }
  void AddQuad(engine::Vector2 min, engine::Vector2 max, engine::Vector2 uvMin, engine::Vector2 uvMax);
};

}  // namespace toolkit
