#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "hickory/TriggerReporter.h"
#include "toolkit/TextureWidget.h"

namespace hickory {

// An item the child drags in a clock room, and that the hand hint shows how
// to drag. It only carries the scene's settings; the room moves it.
class DraggableObject : public engine::Component {
 public:
  engine::Ref<hickory::TriggerReporter> TriggerReporter;
  // The local position where the item rests.
  engine::Vector2 StartPosition;
  // The item's picture; its pixel size bounds the drag.
  engine::Ref<toolkit::TextureWidget> View;
  // Where the hand hint carries the item, in local coordinates.
  engine::Vector2 HintTargetPosition;
};

}  // namespace hickory
