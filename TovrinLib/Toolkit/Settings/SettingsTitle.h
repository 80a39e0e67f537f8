/*
 * Declares a list entry that only shows a text and makes no use of the value its control base
 * carries.
 */
#pragma once

#include <string>

#include "TovrinLib/Core/Settings/SettingsControlBase.h"
#include "engine/Entity.h"
#include "engine/Ref.h"
#include "toolkit/LabelWidget.h"

namespace tovrin {

// A heading between groups of settings.
class SettingsTitle : public SettingsControlBase<engine::Ref<engine::Entity>> {
 public:
  std::string Label;

  std::string TypeName() const override { return "SettingsTitle"; }

 protected:
  void OnStart() override;

 private:
  // Stays empty when OnStart finds no label.
  engine::Ref<toolkit::LabelWidget> _uiLabel;
};

}  // namespace tovrin
