#pragma once

#include <string>

#include "TovrinLib/Core/Settings/SettingsControlBase.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"
#include "engine/Entity.h"
#include "engine/Ref.h"

namespace tovrin {

// A plain button in the list; its clicks are the button's own.
class SettingsButtonSimple : public SettingsControlBase<engine::Ref<engine::Entity>> {
 public:
  std::string Label;
  engine::Ref<UIButtonSimple> UiButtonSimple;

  std::string TypeName() const override { return "SettingsButtonSimple"; }
};

}  // namespace tovrin
