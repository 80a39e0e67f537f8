#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Scene;
}

namespace toolkit {
class Atlas;
}

namespace hickory {

// The game's packed sprite atlases ("Atlases/Mouse" ...), cut by their
// descriptions. The pictures come through the registry's resource loader
// when the game has one, else straight from the scene's resources, so scene
// builders work in the game and in tests alike.
class SceneAtlases {
 public:
  SceneAtlases() = delete;

  static constexpr std::string_view kMouse = "Atlases/Mouse";
  static constexpr std::string_view kDecorations = "Atlases/Decorations";
  static constexpr std::string_view kHand = "Atlases/Hand";

  // Null, with an error line, when the picture or a renderer is missing.
  static std::shared_ptr<toolkit::Atlas> Load(engine::Scene& scene, std::string_view path);
};

}  // namespace hickory
