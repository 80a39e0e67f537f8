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

  // What the quads are drawn from. Held by what the widget draws from (its
  // atlas, its own texture), not here: a hidden widget's old quads must not
  // keep a let-go picture alive. Null once the picture has gone.
  engine::Texture* Texture() const { return _texture.expired() ? nullptr : _pointer; }
  void SetTexture(const std::shared_ptr<engine::Texture>& texture) {
    _texture = texture;
    _pointer = texture.get();
  }

  // Four corners a quad: bottom-left, top-left, top-right, bottom-right.
  std::vector<Corner> corners;

  std::size_t QuadCount() const { return corners.size() / 4; }
  void Clear() {
    SetTexture(nullptr);
    corners.clear();
  }
  void AddQuad(engine::Vector2 min, engine::Vector2 max, engine::Vector2 uvMin, engine::Vector2 uvMax);

 private:
  // Drawing reads the pointer after one check of the handle, not a lock per widget and frame.
  std::weak_ptr<engine::Texture> _texture;
  engine::Texture* _pointer = nullptr;
};

}  // namespace toolkit
