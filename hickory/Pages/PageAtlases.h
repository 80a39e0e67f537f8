#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

// Keeps a page's large pictures in memory only while the page is shown.
// Its widgets are built against an outline of each atlas (the sprites'
// places and sizes from the description, without the picture); the picture
// is loaded when the page becomes active and let go when it is hidden.
// Atlases that several pages show (the mouse, the clock) are bound on each
// of them: the pages share one loaded picture, which goes when the last of
// them is hidden.
class PageAtlases : public engine::Component {
 public:
  // The atlas at `path` without its picture; null, with an error line, without a description.
  static std::shared_ptr<toolkit::Atlas> Outline(engine::Scene& scene, std::string_view path);

  // The binding of the page `object` is on: its own or the nearest one above it; null off such pages.
  static PageAtlases* Of(engine::SceneObject& object);

  // The outline of the atlas at `path` as this page's widgets hold it, made on first use.
  std::shared_ptr<toolkit::Atlas> OutlineOf(const std::string& path);
  // What widgets of the atlas at `path` show now: the loaded atlas while the page shows, else the outline.
  std::shared_ptr<toolkit::Atlas> Current(const std::string& path);

  // `widget` shows sprites of the atlas at `path`, whose outline it holds now.
  void Add(const std::string& path, const std::shared_ptr<toolkit::Atlas>& outline, toolkit::SpriteWidget& widget);
  // A component's own copy of the atlas at `path` (one it puts back into its widgets): `set`
  // receives the loaded atlas and the outline as they change, while `owner` lives.
  using AtlasSetter = std::function<void(const std::shared_ptr<toolkit::Atlas>&)>;
  void Follow(const std::string& path, engine::Component& owner, AtlasSetter set);

  bool IsBound() const { return _bound; }

  std::string TypeName() const override { return "PageAtlases"; }

 protected:
  void OnEnable() override { Bind(); }
  void OnDisable() override { Release(); }

 private:
  struct Entry {
    std::string path;
    std::shared_ptr<toolkit::Atlas> outline;
    std::shared_ptr<toolkit::Atlas> loaded;
    std::vector<engine::Ref<toolkit::SpriteWidget>> widgets;
    std::vector<std::pair<engine::Ref<engine::Component>, AtlasSetter>> followers;
  };

  Entry* Find(const std::string& path);
  Entry& EntryFor(const std::string& path);

  void Bind();
  void Release();
  static void Show(Entry& entry, const std::shared_ptr<toolkit::Atlas>& atlas);

  std::vector<Entry> _entries;
  bool _bound = false;
};

}  // namespace hickory
