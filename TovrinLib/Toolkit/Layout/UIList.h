#pragma once

#include "TovrinLib/Core/Layout/Arrangement.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace tovrin {

// Stacks its children by the sizes of their box colliders: downward from
// y = 0 (vertical) or rightward from x = 0 (horizontal). Children without a
// box collider, and inactive ones while hideInactive is on, take no place.
class UIList : public engine::Component {
 public:
  Arrangement arrangement = Arrangement::Vertical;
  // Has no effect here.
  bool animateSmoothly = false;
  bool sorted = false;
  bool hideInactive = true;
  bool mStarted = false;
  // Set to lay the list out at the next frame.
  bool Reposition = false;
  bool RunOnlyOnce = true;

  void OnReposition();
  static bool SortByName(const engine::SceneObject& a, const engine::SceneObject& b);

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace tovrin
