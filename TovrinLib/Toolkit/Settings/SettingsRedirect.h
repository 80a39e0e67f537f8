#pragma once

#include <string>

#include "TovrinLib/Core/Settings/SettingsControlBase.h"
#include "engine/BoxCollider2D.h"
#include "engine/Entity.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "toolkit/LabelWidget.h"

namespace tovrin {

// A labelled line that opens another panel (a page) when tapped.
class SettingsRedirect : public SettingsControlBase<engine::Ref<engine::Entity>> {
 public:
  std::string Label;
  engine::Ref<engine::SceneObject> TargetPanel;

  std::string TypeName() const override { return "SettingsRedirect"; }

 protected:
  void OnStart() override;

 private:
  engine::Ref<toolkit::LabelWidget> _uiLabel;
  engine::Ref<engine::BoxCollider2D> _boxCollider;
};

}  // namespace tovrin
