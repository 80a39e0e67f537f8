/*
 * Declares a button whose destination is given as a scene object.
 */
#pragma once

#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigationBase.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace tovrin {

class PageBase;

// Opens the page on TargetPanel.
class UIButtonNavigateTo : public UIButtonNavigationBase {
 public:
  engine::Ref<engine::SceneObject> TargetPanel;

 protected:
  void Navigate(NavigationControllerBase& navigation) override;
  void OnStart() override;

 private:
  // Filled once in OnStart, so changing TargetPanel after that does not change the destination.
  engine::Ref<PageBase> _pageBase;
};

}  // namespace tovrin
