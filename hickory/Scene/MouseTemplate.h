#pragma once

#include "engine/Template.h"
#include "engine/Vector3.h"

namespace engine {
class Scene;
class SceneObject;
}

namespace hickory {

class Mouse;

// The mouse assembled from the nine parts of the Mouse atlas and its static
// body. Design pixels, y up; the root is the point on the ground between the
// feet, and the whole mouse spans about x -335 ... 395, y -20 ... 700 around it.
// Its widgets take the depths baseDepth + 1 (tail) to baseDepth + 10 (front paw).
class MouseTemplate {
 public:
  MouseTemplate() = delete;

  static constexpr const char* kName = "Mouse";
  static constexpr int kDepthCount = 10;

  // Where the held cheese sits for each paw frame (0 to 3).
  static constexpr engine::Vector3 kCheesePositions[4] = {
      {0.0f, 150.0f, 0.0f}, {0.0f, 150.0f, 0.0f}, {0.0f, 205.0f, 0.0f}, {0.0f, 258.0f, 0.0f}};

  static engine::Template Template(int baseDepth = 0);
  static Mouse& Build(engine::Scene& scene, engine::SceneObject& parent, int baseDepth = 0);
};

}  // namespace hickory
