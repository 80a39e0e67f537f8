#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/Atlas.h"

namespace engine {
class Component;
class Scene;
class SceneObject;
}  // namespace engine

namespace toolkit {
class SpriteWidget;
}

namespace hickory {

class PageAtlases;

// One atlas as the widgets placed under one scene object use it. On a page
// that keeps its pictures only while it is shown (PageAtlases), the widgets
// are bound to that page: they hold the atlas's outline, and its picture
// while the page shows. Anywhere else (a part built on its own, in a test)
// the atlas is loaded at once.
class AtlasUse {
 public:
  AtlasUse(engine::Scene& scene, engine::SceneObject& place, std::string_view path);

  // What the widgets hold now: the atlas with its picture, or its outline.
  std::shared_ptr<toolkit::Atlas> Atlas() const;

  // `widget` shows this atlas from now on.
  toolkit::SpriteWidget& Dress(toolkit::SpriteWidget& widget) const;

  // A component's own copy of the atlas, one it puts back into its widgets
  // later: `set` receives the atlas now and whenever it changes.
  void Follow(engine::Component& owner, std::function<void(const std::shared_ptr<toolkit::Atlas>&)> set) const;

  bool IsBound() const { return _binding != nullptr; }

 private:
  std::string _path;
  PageAtlases* _binding = nullptr;
  std::shared_ptr<toolkit::Atlas> _loaded;
};

}  // namespace hickory
