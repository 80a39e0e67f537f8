#pragma once

#include <string>

#include "TovrinLib/Core/Settings/SettingsControlBase.h"
#include "engine/BoxCollider2D.h"
#include "engine/Ref.h"
#include "toolkit/LabelWidget.h"

namespace tovrin {

// A labelled on/off setting: the toggle below it shows the value and writes it.
class SettingsCheckbox : public SettingsControlBase<bool> {
 public:
  std::string Label;

  std::string TypeName() const override { return "SettingsCheckbox"; }

 protected:
  void OnStart() override;

 private:
  engine::Ref<toolkit::LabelWidget> _uiLabel;
  engine::Ref<engine::BoxCollider2D> _boxCollider;
};

}  // namespace tovrin
