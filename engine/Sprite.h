#pragma once

#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/Vector2.h"
#include "engine/Vector4.h"

namespace engine {

// A rectangle of a texture with a pivot and a scale, as sprite-sheet
// descriptions give them.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  // Texture pixels with the origin at the texture's lower-left corner, as in
  // the descriptions; x, y is the lower-left corner of the sprite.
  Rect rect;
  // Fraction of the rect: (0, 0) lower left, (0.5, 0.5) the centre.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  // Unscaled edges for sliced drawing, in pixels: x left, y bottom, z right, w top.
  Vector4 border;

  // A sprite covering the whole texture.
  static Sprite WholeTexture(std::shared_ptr<Texture> texture, std::string name = {});

  bool Empty() const { return !texture || texture->Empty() || rect.width <= 0 || rect.height <= 0; }

  // Size in world units (rect size / pixels per unit).
  Vector2 WorldSize() const;

  // The texture coordinate (Vertex::uv) of a point of the rect given as a
  // fraction: (0, 0) its lower-left corner, (1, 1) its upper-right.
  Vector2 Uv(Vector2 fraction) const;
};

}  // namespace engine
