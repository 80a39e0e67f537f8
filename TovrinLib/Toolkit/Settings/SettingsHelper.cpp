/*
 * Fits the settings list to the screen and links drag areas to its scroll view. Creation registers
 * one template per control type; start then links the drag areas next to this object, sets the
 * clip region and scales and places the list. Controls get their own drag areas linked through
 * InitComponent.
 */
#include "TovrinLib/Toolkit/Settings/SettingsHelper.h"

#include "TovrinLib/Toolkit/Settings/SettingsButtonSimple.h"
#include "TovrinLib/Toolkit/Settings/SettingsCheckbox.h"
#include "TovrinLib/Toolkit/Settings/SettingsRadioButtonGroup.h"
#include "TovrinLib/Toolkit/Settings/SettingsRedirect.h"
#include "TovrinLib/Toolkit/Settings/SettingsSlider.h"
#include "TovrinLib/Toolkit/Settings/SettingsTitle.h"
#include "engine/BoxCollider2D.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "toolkit/DragScrollView.h"
#include "toolkit/Panel.h"

namespace tovrin {

namespace {
// Shares of the screen's height.
constexpr float kVisibleHeight = 0.9f;
constexpr float kTopMargin = 0.05f;

void LinkDrags(engine::SceneObject& object, toolkit::ScrollView* view) {
  if (!view) return;
  for (auto* drag : object.GetComponentsInChildren<toolkit::DragScrollView>(true)) drag->ScrollView = *view;
}
}  // namespace

toolkit::ScrollView* SettingsHelper::View() const {
  if (toolkit::ScrollView* view = ScrollView.Get()) return view;
  return Object().GetComponent<toolkit::ScrollView>();
}

void SettingsHelper::OnCreate() {
  RegisterPrefab<SettingsCheckbox>(CheckboxPrefab);
  RegisterPrefab<SettingsSlider>(SliderPrefab);
  RegisterPrefab<SettingsTitle>(TitlePrefab);
  RegisterPrefab<SettingsRedirect>(RedirectPrefab);
  RegisterPrefab<SettingsRadioButtonGroup>(RadioButtonsGroupPrefab);
  RegisterPrefab<SettingsButtonSimple>(ButtonSimplePrefab);
}

void SettingsHelper::OnStart() {
  engine::SceneObject* list = SettingsList.Get();
  if (!list) return;
  toolkit::ScrollView* view = View();
  // Only the parent's direct children are looked at here, this object among them, whereas
  // LinkDrags searches a whole control.
  if (engine::SceneObject* parent = Object().Parent(); parent && view) {
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      if (auto* drag = parent->Child(i).GetComponent<toolkit::DragScrollView>()) drag->ScrollView = *view;
    }
  }

  const auto width = static_cast<float>(Scene().Platform().ScreenWidth());
  const auto height = static_cast<float>(Scene().Platform().ScreenHeight());
  Object().SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (view) {
    if (auto* panel = view->Object().GetComponent<toolkit::Panel>()) {
      panel->SetClipRegion({0.0f, 0.0f, width, kVisibleHeight * height});
    }
  }

  const toolkit::Widget* background = Background.Get();
  if (list->ChildCount() == 0 || !background) return;
  const auto* first = list->Child(0).GetComponent<engine::BoxCollider2D>();
  // The scale divides by this width, so a first row without one leaves the list's scale and place
  // as they are.
  if (!first || first->Size().x <= 0.0f) return;
  const float backgroundWidth = static_cast<float>(background->Width());
  const float k = backgroundWidth / first->Size().x;
  list->SetLocalScale({k, k, k});
  // With a screen 1000 high, a background 600 wide and a first row of 300 by 50, k is 2 and the
  // list goes to (-300, 400): 500 for the top, less 50 for half the scaled row and 50 for the
  // margin.
  list->SetLocalPosition({-backgroundWidth / 2.0f, height / 2.0f - k * first->Size().y / 2.0f - kTopMargin * height, 0.0f});
}

void SettingsHelper::InitComponent(engine::SceneObject& control) {
  // Dragging on a control scrolls the list it sits in.
  LinkDrags(control, View());
}

}  // namespace tovrin
