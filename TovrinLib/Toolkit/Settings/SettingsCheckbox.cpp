/*
 * Ties a boolean setting to the toggle below it at start: the toggle shows the stored value, and
 * its later changes are written back.
 */
#include "TovrinLib/Toolkit/Settings/SettingsCheckbox.h"

#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "toolkit/Toggle.h"

namespace tovrin {

void SettingsCheckbox::OnStart() {
  auto* toggle = Object().GetComponentInChildren<toolkit::Toggle>(true);
  if (!toggle) {
    engine::Log::Error(Describe() + ": no toggle below the checkbox");
    return;
  }
  // Set before the handler is added, so that showing the stored value doesn't write it back.
  toggle->SetValue(Value());
  toggle->Changed.Add(engine::Bind(*this, [](SettingsCheckbox& checkbox, bool on) { checkbox.SetValue(on); }));

  if (auto* collider = toggle->Object().GetComponent<engine::BoxCollider2D>()) {
    _boxCollider = *collider;
  } else {
    // Only reported: the label is still filled in.
    engine::Log::Error(Describe() + ": the toggle has no box collider");
  }
  auto* label = toggle->Object().GetComponentInChildren<toolkit::LabelWidget>(true);
  if (!label) {
    engine::Log::Error(Describe() + ": no label below the toggle");
    return;
  }
  _uiLabel = *label;
  label->SetText(Label);
}

}  // namespace tovrin
