#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector3.h"

namespace tovrin {

// Where an object stands on a screen of the designed ratio and on a very wide one.
struct MoveRule {
  engine::Vector3 DefaultLocalPosition;
  engine::Vector3 MaxLocalPosition;
  engine::Ref<engine::SceneObject> ObjectToMove;
};

}  // namespace tovrin
