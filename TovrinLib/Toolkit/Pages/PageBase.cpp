/*
 * Fits a page to the screen and to the back key. The clip region is set at creation and compared
 * with the screen on each update, so a change of size is picked up by the next update. After a
 * navigation completes, the page's widgets are marked as changed.
 */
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
  if (auto* panel = Object().GetComponent<toolkit::Panel>()) panel->SetClipping(toolkit::Panel::Clipping::Clip);
  ClipToScreen();
}

void PageBase::OnUpdate() {
  NavigationControl::OnUpdate();
  ClipToScreen();
}

void PageBase::ClipToScreen() {
  auto* panel = Object().GetComponent<toolkit::Panel>();
  // A panel whose clipping has been switched off is left alone.
  if (!panel || !panel->IsClipping()) return;
  const engine::Platform& platform = Scene().Platform();
  const engine::Vector4 screen{0.0f, 0.0f, static_cast<float>(platform.ScreenWidth()),
                               static_cast<float>(platform.ScreenHeight())};
  // Written only when it differs, so an unchanged screen costs just a comparison per update. A
  // 1080 by 1920 screen gives {0, 0, 1080, 1920}.
  if (panel->ClipRegion() != screen) panel->SetClipRegion(screen);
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
  // Without a button, or with one on the default, no transition is named here.
  if (!button || button->LoadTypyDefault) {
    navigation.GoBack();
  } else {
    navigation.GoBack(std::any(), button->LoadTypy);
  }
}

}  // namespace tovrin
