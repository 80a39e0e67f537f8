#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Vector4.h"

namespace engine {
class Scene;
}
namespace toolkit {
class Atlas;
}

namespace hickory {

// Pictures drawn in code, packed into one atlas in rows and cut as its sprites.
class PaintedAtlas {
 public:
  struct Piece {
    std::string name;
    engine::Image image;
    // Unscaled edges for sliced drawing, in pixels: x left, y bottom, z right, w top.
    engine::Vector4 border{};
  };

  // Null when the scene has no renderer to make the texture.
  static std::shared_ptr<toolkit::Atlas> Pack(engine::Scene& scene, const std::string& name, std::vector<Piece> pieces,
                                              int sheetWidth = 512);
};

}  // namespace hickory
