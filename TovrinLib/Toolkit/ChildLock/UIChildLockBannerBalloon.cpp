/*
 * Shows a balloon banner at a lockable button and prepares its fade-out. DrawBanner hangs the
 * banner on the button, compensates for the button's scale, picks a flip by screen quadrant and
 * then places it. The flip has to come before the placing, because Orient also chooses the button
 * edge from which the height is measured. CreateHideAnimation builds the fade for the panel that
 * Init stored, and its completion leads to RemoveBanner.
 */
#include "TovrinLib/Toolkit/ChildLock/UIChildLockBannerBalloon.h"

#include <memory>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/Root.h"

namespace tovrin {

namespace {

// Corners come bottom-left, top-left, top-right, bottom-right.
float BottomEdge(const toolkit::Widget& widget) { return widget.WorldCorners()[0].y; }
float TopEdge(const toolkit::Widget& widget) { return widget.WorldCorners()[1].y; }

}  // namespace

void UIChildLockBannerBalloon::Init() {
  _panel = Object().GetComponent<toolkit::Panel>();
  // Returning here also skips SetUpHideTimer.
  if (!_panel) {
    engine::Log::Error(Describe() + ": the banner has no panel attached; it cannot fade");
    return;
  }
  _panel->SetAlpha(1.0f);
  SetUpHideTimer();
}

void UIChildLockBannerBalloon::DrawBanner(UIButtonLockableBase& button) {
  engine::SceneObject& buttonObject = button.Object();
  Object().SetParent(&buttonObject, true);

  // The same size against the screen whatever the button's own scale.
  const float screenWidth = static_cast<float>(Scene().Platform().ScreenWidth());
  const toolkit::Root* root = toolkit::Root::Find(Scene());
  const float rootScale = root ? root->Object().LocalScale().x : 1.0f;
  const float buttonScale = buttonObject.LossyScale().x;
  // As a child the banner inherits the button's scale, so dividing by it cancels it out. On a
  // screen twice DefaultScreenSize.x wide, with DefaultLocalScale.x and rootScale at 1 and a
  // button scale of 0.5, this gives 2 * 1 / 0.5 * 1 = 4. A button scale of zero cannot be divided
  // by and takes the plain default instead.
  const float scale = buttonScale != 0.0f
                          ? screenWidth / DefaultScreenSize.x * DefaultLocalScale.x / buttonScale * rootScale
                          : DefaultLocalScale.x;
  Object().SetLocalScale({scale, scale, scale});

  if (toolkit::Panel* panel = _panel.Get()) {
    panel->SetDepth(toolkit::Panel::NextFreeDepth(Scene()));
    panel->SetAlpha(1.0f);
  }

  // Flip towards the middle of the screen, where there is room.
  const engine::Vector3 at = buttonObject.Position();
  // Zero counts as right and top, so a button at the exact origin gets MakeRightTop.
  if (at.x >= 0.0f && at.y >= 0.0f) {
    MakeRightTop();
  } else if (at.x < 0.0f && at.y >= 0.0f) {
    MakeLeftTop();
  } else if (at.x >= 0.0f) {
    MakeRightBottom();
  } else {
    MakeLeftBottom();
  }

  const auto* widget = buttonObject.GetComponent<toolkit::Widget>();
  if (!widget) {
    Object().SetPosition({at.x, at.y, 0.0f});
    return;
  }
  const auto corners = widget->WorldCorners();
  const float width = corners[2].x - corners[0].x;
  const float height = corners[1].y - corners[0].y;
  const engine::Vector2 shift = button.ChildLockBannerShift;
  // The shift is a fraction of the button's size, not a distance. With corners from x 100 to 300
  // and shift.x 0.25, x becomes 100 + 100 + 50 = 250.
  Object().SetPosition({corners[0].x + 0.5f * width + width * shift.x, _getYPosition(*widget) + height * shift.y, 0.0f});
}

void UIChildLockBannerBalloon::SetSeconds(std::int32_t seconds) {
  if (toolkit::SpriteWidget* sprite = Seconds.Get()) {
    sprite->SetSpriteName(std::to_string(seconds));
    sprite->MakePixelPerfect();
  }
}

void UIChildLockBannerBalloon::SetSuffix(std::int32_t seconds) {
  if (toolkit::SpriteWidget* sprite = Suffix.Get()) {
    sprite->SetSpriteName(seconds == 1 ? kSingularSuffix : kPluralSuffix);
    sprite->MakePixelPerfect();
  }
}

// The text takes the banner's rotation once more, which undoes the flip for
// the number and word; the balloon picture keeps the flip.
void UIChildLockBannerBalloon::MakeLeftTop() { Orient({0, 0, 0}, {0, 0, 0}, true); }
// A half turn about y mirrors the banner left to right, one about x top to bottom, and one about z
// does both.
void UIChildLockBannerBalloon::MakeRightTop() { Orient({0, 180, 0}, {0, 180, 0}, true); }
void UIChildLockBannerBalloon::MakeLeftBottom() { Orient({180, 0, 0}, {180, 0, 0}, false); }
void UIChildLockBannerBalloon::MakeRightBottom() { Orient({0, 0, 180}, {0, 0, 180}, false); }

void UIChildLockBannerBalloon::Orient(engine::Vector3 banner, engine::Vector3 text, bool anchorAtBottomEdge) {
  Object().SetLocalEulerAngles(banner);
  if (engine::SceneObject* background = Background.Get()) background->SetLocalEulerAngles({0, 0, 0});
  if (engine::SceneObject* label = Text.Get()) label->SetLocalEulerAngles(text);
  _getYPosition = anchorAtBottomEdge ? BottomEdge : TopEdge;
}

void UIChildLockBannerBalloon::CreateHideAnimation() {
  // The old fade is stopped before alpha is restored, or its next step would overwrite the 1.
  if (Storyboard* hide = _hideStoryboard.Get()) hide->Stop();
  if (toolkit::Panel* panel = _panel.Get()) panel->SetAlpha(1.0f);
  if (DispatcherTimer* timer = _timerBeforeHide.Get()) timer->IsEnabled = false;

  auto fade = std::make_shared<DoubleAnimation>();
  fade->From = 1.0f;
  fade->To = 0.0f;
  fade->Duration = kFadeTime;
  // Captures the panel reference rather than `this`, so a step that runs after the banner
  // component is gone does not touch it.
  fade->Tick.Add([panel = _panel](float value) {
    if (toolkit::Panel* target = panel.Get()) target->SetAlpha(value);
  });

  Storyboard& storyboard = Object().AddComponent<Storyboard>();
  storyboard.Children.push_back(std::move(fade));
  _hideCompleted = storyboard.Completed.Connect(engine::Bind(*this, &UIChildLockBannerBalloon::RemoveBanner));
  _hideStoryboard = storyboard;
}

}  // namespace tovrin
