#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Resources;
class Scene;
class SceneObject;
}  // namespace engine

namespace toolkit {
class Atlas;
}

namespace hickory {

// The game's packed sprite atlases ("Atlases/Mouse" ...), cut by their
// descriptions (NAME.png.meta beside NAME.png) through the library's
// sprite-sheet reader. Every atlas of the game is read here.
class SceneAtlases {
 public:
  SceneAtlases() = delete;

  static constexpr std::string_view kCommon = "Atlases/Common";
  static constexpr std::string_view kMouse = "Atlases/Mouse";
  static constexpr std::string_view kDecorations = "Atlases/Decorations";
  static constexpr std::string_view kHand = "Atlases/Hand";
  static constexpr std::string_view kClock = "Atlases/Clock";

  // The atlas at `path` with its sprites and without its picture; null, with
  // an error line, when there is no description or it lists no sprite.
  static std::shared_ptr<toolkit::Atlas> FromDescription(engine::Resources& resources, std::string_view path);

  // The atlas with its picture, loaded now and kept: through the registry's
  // resource loader when the game has one, else from the scene's resources.
  // Null, with an error line, when the picture or a renderer is missing.
  static std::shared_ptr<toolkit::Atlas> Load(engine::Scene& scene, std::string_view path);

  // The atlas as pictures under `place` use it: on a page that keeps its
  // pictures only while it shows (PageAtlases), that page's own, whose picture
  // comes and goes with the page; anywhere else (a part built on its own, in
  // a test) loaded now.
  static std::shared_ptr<toolkit::Atlas> For(engine::SceneObject& place, std::string_view path);
};

}  // namespace hickory
