/*
 * Fills in the line's label at start and adds a navigation button aimed at the target panel. The
 * button is added even when the label, collider or target is missing.
 */
#include "TovrinLib/Toolkit/Settings/SettingsRedirect.h"

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigateTo.h"
#include "engine/Log.h"

namespace tovrin {

void SettingsRedirect::OnStart() {
  if (auto* label = Object().GetComponentInChildren<toolkit::LabelWidget>(true)) {
    _uiLabel = *label;
    label->SetText(Label);
  } else {
    engine::Log::Error(Describe() + ": no label below the redirect");
  }
  if (auto* collider = Object().GetComponent<engine::BoxCollider2D>()) _boxCollider = *collider;
  auto& button = Object().AddComponent<UIButtonNavigateTo>();
  if (engine::SceneObject* target = TargetPanel.Get()) button.TargetPanel = *target;
}

}  // namespace tovrin
