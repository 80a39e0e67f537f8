#pragma once

#include <string>

#include "hickory/DesignSize.h"

namespace engine {
class SceneObject;
}

namespace hickory {

class PageParts;

// The background of a page: its picture stretched over the design
// (2048 x 1536) on the page's fitted layout, so that whatever it shows stays
// where the page's own parts are laid out against it (and zooms with a
// room), and strips cut from its own edges that fill screens wider than 4:3
// on both sides. Nothing of the design is ever cut off.
class PageBackground {
 public:
  PageBackground() = delete;

  static constexpr float kStripWidth = 1400.0f;
  static_assert(kDesignSize.x + 2.0f * kStripWidth >= kWidestScreen * kDesignSize.y,
                "the strips cover the widest screen a page covers");

  // `sprite` of `art`'s atlas on `layout`; the strips' sprites are added to the atlas.
  static void Build(const PageParts& art, engine::SceneObject& layout, const std::string& sprite, int depth);
};

}  // namespace hickory
