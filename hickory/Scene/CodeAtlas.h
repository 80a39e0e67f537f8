#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Vector4.h"
#include "toolkit/Atlas.h"

namespace engine {
class Scene;
}

namespace hickory {

// Pictures the frame draws in code, packed into one atlas for the scene's
// renderer: rows left to right, two pixels apart so that filtering never
// bleeds one piece into the next.
class CodeAtlas {
 public:
  struct Piece {
    std::string name;
    engine::Image image;
    // Unscaled edges for sliced drawing: x left, y bottom, z right, w top.
    engine::Vector4 border;
  };

  CodeAtlas() = delete;

  // An atlas `width` pixels wide, as tall as the pieces need; its texture
  // is empty when the scene has no renderer.
  static std::shared_ptr<toolkit::Atlas> Pack(engine::Scene& scene, const std::string& name, std::vector<Piece> pieces,
                                              int width);
};

}  // namespace hickory
