#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/BoxCollider2D.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "hickory/UIImageButtonSimple.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace engine {
class Scene;
}

namespace hickory {

class PageAtlases;

// The pieces the visit's pages are built from: a page whose background
// covers the screen and whose content is laid out in design pixels, sprites
// at their pictures' own size, and image buttons with their touch area.
class PageParts {
 public:
  static constexpr std::string_view kCommonAtlas = "Atlases/Common";
  static constexpr const char* kHomeButton = "HomeButton";
  static constexpr const char* kPressedSuffix = "_Pressed";
  // Where the suggested layouts put a page's home or back button.
  static constexpr engine::Vector2 kHomeButtonAt{-900.0f, 640.0f};

  struct Page {
    engine::SceneObject& object;
    // Design pixels (2048 x 1536), fitted whole into the screen.
    engine::SceneObject& layout;
  };

  // Parts drawn from an atlas that other pages share and keep loaded.
  PageParts(engine::Scene& scene, std::shared_ptr<toolkit::Atlas> atlas) : _scene(scene), _atlas(std::move(atlas)) {}

  // Parts drawn from the page's own atlas at `path`, loaded only while the
  // page made by MakePage is shown.
  static PageParts ForPage(engine::Scene& scene, std::string_view path);

  // Parts drawn from an atlas that other pages show too, on the page MakePage made: loaded
  // while any of those pages is shown.
  PageParts Sharing(std::string_view path) const;

  const std::shared_ptr<toolkit::Atlas>& Atlas() const { return _atlas; }

  // The page object (inactive, as every page starts) under the application.
  Page MakePage(engine::SceneObject& application, const std::string& name, const std::string& backgroundSprite);

  engine::SceneObject& Object(engine::SceneObject& parent, const std::string& name, engine::Vector2 at = {});
  toolkit::SpriteWidget& Sprite(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                engine::Vector2 at, int depth);

  // A sprite that swaps to its "_Pressed" look while pressed, with a touch area of its size.
  toolkit::SpriteWidget& ImageButton(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                     engine::Vector2 at, int depth);

  // An image button that also does what T does when clicked.
  template <typename T>
  T& Button(engine::SceneObject& parent, const std::string& name, const std::string& sprite, engine::Vector2 at,
            int depth) {
    return ImageButton(parent, name, sprite, at, depth).Object().template AddComponent<T>();
  }

 private:
  engine::Scene& _scene;
  std::shared_ptr<toolkit::Atlas> _atlas;
  std::string _pagePath;
  PageAtlases* _binding = nullptr;
};

}  // namespace hickory
