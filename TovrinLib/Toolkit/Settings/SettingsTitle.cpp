/*
 * Writes the title's text into a label found below it at start, or logs an error when there is
 * none.
 */
#include "TovrinLib/Toolkit/Settings/SettingsTitle.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace tovrin {

void SettingsTitle::OnStart() {
  auto* label = Object().GetComponentInChildren<toolkit::LabelWidget>(true);
  if (!label) {
    engine::Log::Error(Describe() + ": no label below the title");
    return;
  }
  _uiLabel = *label;
  label->SetText(Label);
}

}  // namespace tovrin
