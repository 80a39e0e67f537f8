#pragma once

#include "engine/Color32.h"
#include "engine/Vector2.h"

namespace engine {

// One corner of what the renderer draws.
//
// position: screen pixels with the origin at the BOTTOM-LEFT of the screen,
//   y up — the same convention as engine::Input and engine::Rect (the
//   renderer flips to the backend's top-left convention itself).
// color: multiplies the texture's colour; its alpha is the opacity.
// uv: texture coordinates 0..1 with (0, 0) at the texture's TOP-LEFT corner
//   (rows as stored in an Image); Sprite::Uv computes them from a sprite rect.
struct Vertex {
  Vector2 position;
  Color32 color;
  Vector2 uv;
};

}  // namespace engine
