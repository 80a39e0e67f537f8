#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/BoxCollider2D.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "hickory/Scene/SceneAtlases.h"
#include "hickory/UIImageButtonSimple.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace engine {
class Scene;
}

namespace hickory {

class PageAtlases;

// The vocabulary every page and template is built with: objects placed in
// design pixels, layouts fitted into the screen, sprites drawn from one atlas
// (at their pictures' own size, scaled, or sized), and image buttons with
// their touch area. One PageParts draws from one atlas.
class PageParts {
 public:
  static constexpr std::string_view kCommonAtlas = SceneAtlases::kCommon;
  static constexpr const char* kHomeButton = "HomeButton";
  static constexpr const char* kPressedSuffix = "_Pressed";

  struct Page {
    engine::SceneObject& object;
    // Design pixels (2048 x 1536), fitted whole into the screen.
    engine::SceneObject& layout;
  };

  // Parts drawn from `atlas`.
  PageParts(engine::Scene& scene, std::shared_ptr<toolkit::Atlas> atlas) : _scene(scene), _atlas(std::move(atlas)) {}

  // Parts drawn from the atlas at `path` as pictures under `place` use it
  // (SceneAtlases::For): the page's own, in memory while the page shows, or
  // loaded now off such pages.
  static PageParts At(engine::SceneObject& place, std::string_view path);

  // Parts drawn from the page's own atlas at `path`, loaded only while the
  // page made by MakePage is shown.
  static PageParts ForPage(engine::Scene& scene, std::string_view path);
  // Parts drawn from another atlas at `path` on the page MakePage made; off a
  // page, loaded now.
  PageParts Sharing(std::string_view path) const;

  const std::shared_ptr<toolkit::Atlas>& Atlas() const { return _atlas; }

  // An inactive page object under the application, as every page starts,
  // whose pictures are in memory only while it shows.
  static engine::SceneObject& NewPage(engine::Scene& scene, engine::SceneObject& application, const std::string& name);
  // NewPage with a layout of design pixels that shows the whole design on
  // every screen shape, its background drawn on it (PageBackground); this
  // PageParts then draws from the page's own atlas.
  Page MakePage(engine::SceneObject& application, const std::string& name, const std::string& backgroundSprite);

  // Fits the design (2048 x 1536) whole into the screen.
  static void Fit(engine::SceneObject& layout);

  engine::SceneObject& Object(engine::SceneObject& parent, const std::string& name, engine::Vector2 at = {}) const;

  // A sprite on its own object, at its picture's size.
  toolkit::SpriteWidget& Sprite(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                engine::Vector2 at, int depth) const;
  // A sprite on `object` itself, at its picture's size.
  toolkit::SpriteWidget& Dress(engine::SceneObject& object, const std::string& sprite, int depth) const;
  // A sprite at `scale` times its picture's size, rounded to whole pixels.
  toolkit::SpriteWidget& ScaledSprite(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                      engine::Vector2 at, int depth, float scale) const;
  // Sizes `widget` to `scale` times its sprite's picture, rounded to whole pixels.
  static void ScaleToSprite(toolkit::SpriteWidget& widget, float scale);
  // A sprite drawn at a size of its own.
  toolkit::SpriteWidget& SizedSprite(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                     engine::Vector2 at, int depth, int width, int height) const;

  // A sprite that swaps to its "_Pressed" look while pressed, with a touch
  // area of its size: its picture's, or `size` pixels square.
  toolkit::SpriteWidget& ImageButton(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                     engine::Vector2 at, int depth, std::optional<int> size = std::nullopt) const;

  // An image button on `page` (the page object itself, in screen pixels)
  // pinned into the upper left corner of its stage (PageStage: the screen,
  // or the page's band of a portrait window): the home and back buttons,
  // in the same corner at the same size on every page and screen shape, with
  // a touch area that reaches into the corner.
  toolkit::SpriteWidget& CornerButton(engine::SceneObject& page, const std::string& name, const std::string& sprite,
                                      int depth) const;
  template <typename T>
  T& CornerButton(engine::SceneObject& page, const std::string& name, const std::string& sprite, int depth) const {
    return CornerButton(page, name, sprite, depth).Object().template AddComponent<T>();
  }

  // An image button that also does what T does when clicked.
  template <typename T>
  T& Button(engine::SceneObject& parent, const std::string& name, const std::string& sprite, engine::Vector2 at,
            int depth) const {
    return ImageButton(parent, name, sprite, at, depth).Object().template AddComponent<T>();
  }

 private:
  engine::Scene& _scene;
  std::shared_ptr<toolkit::Atlas> _atlas;
  std::string _pagePath;
  PageAtlases* _binding = nullptr;
};

}  // namespace hickory
