#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/PageBackground.h"

namespace hickory {

class DraggableObject;
class ClockBird;

// What every clock room's scene starts with: the page under the application,
// drawn from the room's own atlas (held only while the room is shown), and
// the layout that zooms, fitted into the screen, with the room's wall.
template <typename Page>
struct RoomScene {
  engine::SceneObject& pageObject;
  PageParts parts;
  Page& page;
  engine::SceneObject& layout;

  static RoomScene Start(engine::Scene& scene, engine::SceneObject& application, const std::string& pageName,
                         std::string_view atlas, std::int32_t cheeseKind, const std::string& background,
                         int backgroundDepth) {
    engine::SceneObject& object = PageParts::NewPage(scene, application, pageName);
    const PageParts parts = PageParts::At(object, atlas);
    auto& page = object.AddComponent<Page>();
    page.CheeseKind = cheeseKind;
    engine::SceneObject& layout = parts.Object(object, "GameLayout");
    PageParts::Fit(layout);
    page.GameLayout = layout;
    PageBackground::Build(parts, layout, background, backgroundDepth);
    return RoomScene{object, parts, page, layout};
  }
};

// The item the cuckoo bird brings, hanging from its beak: a picture `sprite`
// drawn at `depth` (between the bird and its beak), a texture widget of
// `size` that bounds its drag, and a trigger collider of `collider`.
struct HeldItem {
  std::string name;
  std::string sprite;
  engine::Vector2 size;
  engine::Vector2 collider;
  int depth = 0;
  // Where the hand hint carries it, from the bird.
  engine::Vector2 hintTarget;

  DraggableObject& Build(const PageParts& room, ClockBird& bird) const;
};

}  // namespace hickory
