#pragma once

#include <array>

#include "engine/Color32.h"
#include "engine/Vertex.h"

namespace testing_support {

// An upright quad from (x0, y0) to (x1, y1) in screen pixels (bottom-left
// origin) with the whole texture on it, in DrawList::AddQuad's corner order.
inline std::array<engine::Vertex, 4> Box(float x0, float y0, float x1, float y1,
                                         engine::Color32 color = {255, 255, 255, 255}) {
  return {engine::Vertex{{x0, y0}, color, {0, 1}}, engine::Vertex{{x0, y1}, color, {0, 0}},
          engine::Vertex{{x1, y1}, color, {1, 0}}, engine::Vertex{{x1, y0}, color, {1, 1}}};
}

}  // namespace testing_support
