#include "hickory/Scene/RoomScene.h"

#include "engine/BoxCollider2D.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Scene/ClockDecorationTemplates.h"
#include "hickory/TriggerReporter.h"
#include "toolkit/TextureWidget.h"

namespace hickory {

DraggableObject& HeldItem::Build(const PageParts& room, ClockBird& bird) const {
  engine::SceneObject& object = room.Object(bird.Object(), name, ClockDecorationTemplates::kHeldItemOffset);
  // The room's item bounds its drag by a texture widget's size; this one only
  // measures the item, whose picture is the sprite in front of it.
  auto& bounds = object.AddComponent<toolkit::TextureWidget>();
  bounds.SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  bounds.SetDepth(depth);
  room.Sprite(object, "Picture", sprite, {}, depth);

  auto& area = object.AddComponent<engine::BoxCollider2D>();
  area.SetSize(collider);
  area.SetIsTrigger(true);
  auto& reporter = object.AddComponent<TriggerReporter>();

  auto& item = object.AddComponent<DraggableObject>();
  item.TriggerReporter = reporter;
  item.View = bounds;
  item.StartPosition = ClockDecorationTemplates::kHeldItemOffset;
  item.HintTargetPosition = hintTarget;
  return item;
}

}  // namespace hickory
