#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "TovrinLib/Toolkit/ResourcesHelpers/ResourcesLoaderSettingsPanelkit.h"
#include "toolkit/Atlas.h"

namespace engine {
class SceneObject;
}

namespace hickory {

// A page's resource settings, listing its atlases: each page's widgets and
// components hold its atlases from the start, built from the sprite
// descriptions, and the atlases (the sprites' materials) receive their
// pictures when the page is activated and give them back when it is hidden.
// Atlases that several pages show (the mouse, the clock) are the pages' own
// each: they share one loaded picture, which goes when the last of them is
// hidden.
class PageAtlases : public tovrin::ResourcesLoaderSettingsPanelkit {
 public:
  // The settings of the page `object` is on: its own or the nearest above it; null off such pages.
  static PageAtlases* Of(engine::SceneObject& object);

  // This page's atlas at `path`, listed on first use (and loaded at once on a
  // page that shows); null, with an error line, without a description.
  std::shared_ptr<toolkit::Atlas> AtlasAt(std::string_view path);

  bool IsBound() const { return IsLoaded(); }

  std::string TypeName() const override { return "PageAtlases"; }
};

}  // namespace hickory
