#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace hickory {

// Scene data beside the hall's lift: the mount before this one, where it
// ends and which way it turns. The game reads none of it; it travels with
// the scene.
class Mount : public engine::Component {
 public:
  engine::Ref<Mount> PrevMount;
  engine::Ref<engine::SceneObject> End;
  float RotationDirection = 1.0f;

  std::string TypeName() const override { return "Mount"; }
};

}  // namespace hickory
