#pragma once

#include <vector>

#include "TovrinLib/Core/Layout/MoveRule.h"
#include "engine/Component.h"

namespace tovrin {

// Moves objects on very wide screens: up to DefaultScreenRatio they keep
// their designed places, from MaxScreenRatio on they stand at their wide
// places, and in between they go part of the way.
class ScreenRatioManager : public engine::Component {
 public:
  float DefaultScreenRatio = 2.05f;
  float MaxScreenRatio = 2.165f;
  std::vector<MoveRule> MoveRules;

  void UpdatePositions();

 protected:
  // Takes each object's current place as its designed one.
  void OnCreate() override;
  // The window may be resized: the places follow the new ratio.
  void OnUpdate() override;

 private:
  float _appliedRatio = 0.0f;
};

}  // namespace tovrin
