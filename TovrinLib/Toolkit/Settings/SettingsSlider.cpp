/*
 * Maps a number between Min and Max to a slider position from 0 to 1 and back, showing the stored
 * value at start and writing later moves.
 */
#include "TovrinLib/Toolkit/Settings/SettingsSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace tovrin {

namespace {
constexpr float kSmallestRange = 0.01f;
}

float SettingsSlider::PositionOf(float value, float min, float max) {
  // From 10 to 30, the value 15 sits at 5 / 20 = 0.25, and ValueAt turns 0.25 back into 15.
  return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

float SettingsSlider::ValueAt(float position, float min, float max) {
  return min + (max - min) * std::clamp(position, 0.0f, 1.0f);
}

void SettingsSlider::OnStart() {
  // PositionOf divides by the range, so a tiny one is refused. Max may lie below Min: from 10 to
  // 0, the value 2 sits at 0.8.
  if (std::fabs(Max - Min) < kSmallestRange) {
    engine::Log::Error("Insert correct Max and Min.");
    return;
  }
  auto* slider = Object().GetComponentInChildren<toolkit::Slider>(true);
  if (!slider) {
    engine::Log::Error(Describe() + ": no slider below the control");
    return;
  }
  _uiSlider = *slider;
  slider->SetValue(PositionOf(Value(), Min, Max));
  slider->Changed.Add(engine::Bind(*this, [](SettingsSlider& control, float position) {
    control.SetValue(ValueAt(position, control.Min, control.Max));
  }));
  if (auto* label = Object().GetComponentInChildren<toolkit::LabelWidget>(true)) {
    _uiLabel = *label;
    label->SetText(Label);
  }
}

}  // namespace tovrin
