#include "hickory/Pages/ClockModels/ClockHint.h"

#include <algorithm>

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Scene.h"
#include "hickory/DesignSize.h"
#include "toolkit/Root.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/TouchListener.h"

namespace hickory {

namespace {


void SetShown(const engine::Ref<toolkit::SpriteWidget>& widget, bool shown) {
  if (widget) widget->Object().SetActive(shown);
}

void ShowDigit(const engine::Ref<toolkit::SpriteWidget>& widget, std::uint32_t digit) {
  if (widget) widget->SetSpriteName(std::to_string(digit));
}

}  // namespace

void ClockHint::OnCreate() {
  if (Button) {
    toolkit::TouchListener::Get(Button->Object()).Click.Add([self = engine::Ref<ClockHint>(this)](engine::SceneObject&) {
      if (self) self->ShowDisplay();
    });
  }
  PlaceDisplay();
}

void ClockHint::PlaceDisplay() {
  if (!DisplayLayout) return;
  // The room's band of the screen: all of it but on a portrait window, where
  // the display stays beside the room rather than out in the bar below it.
  const engine::Vector2 screen = StageSize(toolkit::ScreenSpace::ScreenSize(Scene()));
  // Uniform to fill.
  const float k = std::max(screen.y / kDesignSize.y, screen.x / kDesignSize.x);
  const engine::Vector3 corner{screen.x * 0.5f - k * kDisplayMargin, -screen.y * 0.5f + k * kDisplayMargin, 0.0f};

  // The corner is in the toolkit root's units (screen pixels from the
  // centre); the display may sit below scaled layouts, so the place and the
  // scale are carried over from the root into its parent's space.
  engine::SceneObject* parent = DisplayLayout->Parent();
  const toolkit::Root* root = toolkit::Root::Find(Scene());
  if (!root || !parent || parent == &root->Object()) {
    DisplayLayout->SetLocalPosition(corner);
    DisplayLayout->SetLocalScale({k, k, 0.0f});
    return;
  }
  DisplayLayout->SetPosition(root->Object().TransformPoint(corner));
  const engine::Vector3 rootScale = root->Object().LossyScale();
  const engine::Vector3 parentScale = parent->LossyScale();
  DisplayLayout->SetLocalScale({k * rootScale.x / parentScale.x, k * rootScale.y / parentScale.y, 0.0f});
}

void ClockHint::Init(ClockState clockState) {
  _clockState = clockState;
  SetShown(Button, true);
  HideDisplay();
}

void ClockHint::HideDisplay() {
  if (DisplayLayout) DisplayLayout->SetActive(false);
}

void ClockHint::ShowDisplay() {
  const std::uint32_t h = _clockState.Hours;
  const std::uint32_t m = _clockState.Minutes;
  ShowDigit(HoursTensView, h / 10);
  ShowDigit(HoursView, h % 10);
  ShowDigit(MinutesTensView, m / 10);
  ShowDigit(MinutesView, m % 10);
  SetShown(HoursTensView, h / 10 != 0);

  SetShown(Button, false);
  // The window may have changed size since the display was last placed.
  PlaceDisplay();
  if (DisplayLayout) DisplayLayout->SetActive(true);

  if (tovrin::DispatcherTimer* previous = _displayTimer.Get()) previous->Scene().Destroy(*previous);
  auto& timer = Object().AddComponent<tovrin::DispatcherTimer>();
  timer.Interval = kDisplayTime;
  timer.IsLooped = false;
  timer.Tick.Add([self = engine::Ref<ClockHint>(this)](tovrin::DispatcherTimer&) {
    if (!self) return;
    SetShown(self->Button, true);
    self->HideDisplay();
  });
  _displayTimer = timer;
  timer.Begin();
}

}  // namespace hickory
