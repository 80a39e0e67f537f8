#pragma once

#include <string>

#include "TovrinLib/Core/Settings/SettingsHelperBase.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Widget.h"

namespace tovrin {

// The settings list shown through a scroll view: it fills the background's
// width and starts a little below the top of the screen.
class SettingsHelper : public SettingsHelperBase {
 public:
  engine::Ref<toolkit::ScrollView> ScrollView;
  // Its width is the list's width.
  engine::Ref<toolkit::Widget> Background;
  engine::Template CheckboxPrefab;
  engine::Template SliderPrefab;
  engine::Template TitlePrefab;
  engine::Template RedirectPrefab;
  engine::Template RadioButtonsGroupPrefab;
  engine::Template ButtonSimplePrefab;

  void InitComponent(engine::SceneObject& control) override;

  std::string TypeName() const override { return "SettingsHelper"; }

 protected:
  void OnCreate() override;
  // The scroll view set in the scene, or the one on this object.
  toolkit::ScrollView* View() const;
  void OnStart() override;
};

}  // namespace tovrin
