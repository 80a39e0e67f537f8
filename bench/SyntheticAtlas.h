#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Color.h"
#include "engine/Image.h"

namespace bench {

// An atlas picture of 8 × 8 round, soft-edged cells with see-through corners,
// like the game's art: what the drawing benchmarks draw.
inline engine::Image MakeRoundSpritesAtlas(int side, int cell, float blue) {
  engine::Image atlas(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float cx = static_cast<float>(x % cell) - cell / 2.0f;
      const float cy = static_cast<float>(y % cell) - cell / 2.0f;
      const float r = std::sqrt(cx * cx + cy * cy) / (cell / 2.0f);
      const float alpha = std::clamp((1.0f - r) * 8.0f, 0.0f, 1.0f);
      atlas.SetPixel(x, y, engine::Color(static_cast<float>(x / cell) / 8.0f, static_cast<float>(y / cell) / 8.0f,
                                         blue, alpha));
    }
  }
  return atlas;
}

}  // namespace bench
