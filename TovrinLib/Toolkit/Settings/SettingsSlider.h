#pragma once

#include <string>

#include "TovrinLib/Core/Settings/SettingsControlBase.h"
#include "engine/Ref.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Slider.h"

namespace tovrin {

// A labelled number from Min to Max, shown and set by the slider below it.
class SettingsSlider : public SettingsControlBase<float> {
 public:
  std::string Label;
  float Min = 0.0f;
  float Max = 1.0f;

  // The slider's position for a value, and the value at a position, both clamped.
  static float PositionOf(float value, float min, float max);
  static float ValueAt(float position, float min, float max);

  std::string TypeName() const override { return "SettingsSlider"; }

 protected:
  void OnStart() override;

 private:
  engine::Ref<toolkit::Slider> _uiSlider;
  engine::Ref<toolkit::LabelWidget> _uiLabel;
};

}  // namespace tovrin
