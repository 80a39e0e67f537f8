#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace hickory {

class PageParts;

// The wall of a clock room, which zooms with the room: its picture stretched
// over the design (2048 x 1536), and strips cut from its own edges that fill
// screens wider than 4:3 on both sides.
class RoomBackground {
 public:
  RoomBackground() = delete;

  static constexpr float kStripWidth = 1400.0f;

  // `sprite` of `art`'s atlas on `layout`; the strips' sprites are added to the atlas.
  static void Build(const PageParts& art, engine::SceneObject& layout, const std::string& sprite, int depth);
};

}  // namespace hickory
