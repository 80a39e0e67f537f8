/*
 * Slides each rule's object between its designed and its wide place according to the screen ratio,
 * and again whenever that ratio changes.
 */
#include "TovrinLib/Core/Layout/ScreenRatioManager.h"

#include <algorithm>

#include "engine/Scene.h"

namespace tovrin {

namespace {

float ScreenRatio(engine::Scene& scene) {
  const engine::Platform& platform = scene.Platform();
  return platform.ScreenHeight() > 0
             ? static_cast<float>(platform.ScreenWidth()) / static_cast<float>(platform.ScreenHeight())
             : 0.0f;
}

}  // namespace

void ScreenRatioManager::OnCreate() {
  // Must run before UpdatePositions, which moves the objects away from the places read here.
  for (MoveRule& rule : MoveRules) {
    if (rule.ObjectToMove) rule.DefaultLocalPosition = rule.ObjectToMove->LocalPosition();
  }
  UpdatePositions();
}

void ScreenRatioManager::OnUpdate() {
  if (ScreenRatio(Scene()) != _appliedRatio) UpdatePositions();
}

void ScreenRatioManager::UpdatePositions() {
  const float ratio = ScreenRatio(Scene());
  _appliedRatio = ratio;
  const float span = MaxScreenRatio - DefaultScreenRatio;
  // With the default limits a ratio of 2.1 gives 0.05 / 0.115, about 0.43 of the way. Equal limits
  // would divide by zero, so they make a plain step instead.
  const float t = span != 0.0f ? std::clamp((ratio - DefaultScreenRatio) / span, 0.0f, 1.0f)
                               : (ratio >= MaxScreenRatio ? 1.0f : 0.0f);
  for (const MoveRule& rule : MoveRules) {
    if (!rule.ObjectToMove) continue;
    rule.ObjectToMove->SetLocalPosition(rule.DefaultLocalPosition +
                                        (rule.MaxLocalPosition - rule.DefaultLocalPosition) * t);
  }
}

}  // namespace tovrin
