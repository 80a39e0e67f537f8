#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

// Keeps a page's own large pictures in memory only while the page is shown.
// Its widgets are built against an outline of each atlas (the sprites'
// places and sizes from the description, without the picture); the picture
// is loaded when the page becomes active and let go when it is hidden.
// Pictures shared by several pages (the mouse, the clock) are not its business.
class PageAtlases : public engine::Component {
 public:
  // The atlas at `path` without its picture; null, with an error line, without a description.
  static std::shared_ptr<toolkit::Atlas> Outline(engine::Scene& scene, std::string_view path);

  // `widget` shows sprites of the atlas at `path`, whose outline it holds now.
  void Add(const std::string& path, const std::shared_ptr<toolkit::Atlas>& outline, toolkit::SpriteWidget& widget);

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
  };

  void Bind();
  void Release();
  static void Show(Entry& entry, const std::shared_ptr<toolkit::Atlas>& atlas);

  std::vector<Entry> _entries;
  bool _bound = false;
};

}  // namespace hickory
