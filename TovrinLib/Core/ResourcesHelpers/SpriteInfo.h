#pragma once

#include <string>

#include "engine/Rect.h"

namespace tovrin {

// One sprite cut from a picture, as its description gives it.
struct SpriteInfo {
  std::string Name;
  engine::Rect Rect;  // picture pixels, whole numbers; x, y is the lower-left corner
  float Size = 0.0f;  // pixels per unit; 0 when the description gives none for this sprite
};

}  // namespace tovrin
