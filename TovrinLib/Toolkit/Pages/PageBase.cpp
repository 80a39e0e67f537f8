#include "TovrinLib/Toolkit/Pages/PageBase.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"
#include "engine/Scene.h"
#include "toolkit/Panel.h"
#include "toolkit/Widget.h"

namespace tovrin {

void PageBase::OnCreate() {
  // Cut to the screen, so that during a slide each page ends at the screen's edge.
  if (auto* panel = Object().GetComponent<toolkit::Panel>()) {
    const engine::Platform& platform = Scene().Platform();
    panel->SetClipping(toolkit::Panel::Clipping::Clip);
    panel->SetClipRegion({0.0f, 0.0f, static_cast<float>(platform.ScreenWidth()),
                          static_cast<float>(platform.ScreenHeight())});
  }
}

void PageBase::OnNavigatedToCompleted() {
  NavigationControl::OnNavigatedToCompleted();
  for (toolkit::Widget* widget : Object().GetComponentsInChildren<toolkit::Widget>(false)) widget->MarkAsChanged();
}

void PageBase::GoBackByKey() {
  NavigationControllerBase& navigation = *EntryPointBase::NavigationController;
  if (EntryPointBase::Current->GoBackLoadType != EntryPointBase::GoBackType::ChildrenButtonBackType) {
    navigation.GoBack();
    return;
  }
  // The key moves the way the page's own back button does.
  const auto* button = Object().GetComponentInChildren<UIButtonGoBack>(false);
  if (!button || button->LoadTypyDefault) {
    navigation.GoBack();
  } else {
    navigation.GoBack(std::any(), button->LoadTypy);
  }
}

}  // namespace tovrin
