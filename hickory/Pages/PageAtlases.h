#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "toolkit/Atlas.h"

namespace engine {
class SceneObject;
}

namespace hickory {

// Keeps a page's large pictures in memory only while the page is shown. The
// page's widgets and components hold its atlases from the start, built from
// the sprite descriptions; the atlases receive their pictures when the page
// becomes active and give them back when it is hidden.
// Atlases that several pages show (the mouse, the clock) are the pages' own
// each: they share one loaded picture, which goes when the last of them is
// hidden.
class PageAtlases : public engine::Component {
 public:
  // The binding of the page `object` is on: its own or the nearest one above it; null off such pages.
  static PageAtlases* Of(engine::SceneObject& object);

  // This page's atlas at `path`, read on first use; null, with an error line, without a description.
  std::shared_ptr<toolkit::Atlas> AtlasAt(std::string_view path);

  bool IsBound() const { return _bound; }

  std::string TypeName() const override { return "PageAtlases"; }

 protected:
  void OnEnable() override { Bind(); }
  void OnDisable() override { Release(); }

 private:
  struct Entry {
    std::string path;
    std::shared_ptr<toolkit::Atlas> atlas;
  };

  void Bind();
  void Release();

  std::vector<Entry> _entries;
  bool _bound = false;
};

}  // namespace hickory
