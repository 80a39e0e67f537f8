/*
 * Shows a picture with up to three buttons along it, over a background that fades with the opening
 * and closing animation. OnCreate must come before Init, because it finds the panel and sets the
 * button order. Init then raises the panel, fits the picture to the screen and lays out the
 * buttons by the picture's size. Missing widgets are skipped.
 */
#include "TovrinLib/Toolkit/Popup/ImagePopUp.h"

#include <algorithm>

#include "TovrinLib/Core/Layout/Stretch.h"
#include "TovrinLib/Toolkit/Layout/UITextureExtendedMethods.h"
#include "TovrinLib/Toolkit/Popup/PopUpTouches.h"
#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "toolkit/Anchor.h"

namespace tovrin {

namespace {

constexpr std::int32_t kMostButtons = 3;
constexpr float kPercent = 100.0f;

}  // namespace

engine::SceneObject* ImagePopUp::ObjectForOpenCloseAnimation() const {
  toolkit::TextureWidget* picture = Message.Get();
  return picture ? &picture->Object() : nullptr;
}

void ImagePopUp::OnCreate() {
  // The order decides which buttons a small count shows: 1 gives YesButton, 2 adds CancelButton
  // and 3 adds LaterButton.
  _buttonsOrderedByPriority = {YesButton, CancelButton, LaterButton};
  _panel = Object().GetComponent<toolkit::Panel>();
  if (!_panel) {
    engine::Log::Error(Describe() + ": the image pop-up's template has no panel; it stays as it is");
    // Returning here also skips the tick handler and the base class's OnCreate.
    return;
  }
  EnableDisableAnimationTick.Add(engine::Bind(*this, &ImagePopUp::OnTick));
  ImagePopUpBase::OnCreate();
}

void ImagePopUp::OnStart() {
  for (const auto& button : _buttonsOrderedByPriority) PopUpTouches::FitToWidget(button);
  if (engine::SceneObject* close = CloseButton.Get()) close->SetActive(ShowCloseButton);
}

void ImagePopUp::Init(std::shared_ptr<engine::Texture> texture, std::int32_t buttonCount) {
  // Above every panel in use, pop-ups opened before this one included.
  if (toolkit::Panel* panel = _panel.Get()) panel->SetDepth(toolkit::Panel::NextFreeDepth(Scene()));
  // The picture has to be sized first, since SetButtonsCount takes the button sizes from its width
  // and height.
  SetTexture(std::move(texture));
  SetButtonsCount(buttonCount);
}

void ImagePopUp::SetTexture(std::shared_ptr<engine::Texture> texture) {
  toolkit::TextureWidget* picture = Message.Get();
  if (!picture || !texture) return;
  // Read before the texture is moved into the widget, after which the pointer is empty.
  const engine::Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  picture->SetMainTexture(std::move(texture));
  picture->SetColor(engine::Color::White());
  picture->MakePixelPerfect();

  // The same margin, a part of the screen's width, on all four sides.
  const engine::Platform& platform = Scene().Platform();
  const engine::Vector2 screen{static_cast<float>(platform.ScreenWidth()), static_cast<float>(platform.ScreenHeight())};
  // With MarginPercent at 10 on a 1080 by 1920 screen the margin is 108, which leaves a free area
  // of 864 by 1704.
  const float margin = screen.x * static_cast<float>(MarginPercent) / kPercent;
  const engine::Vector2 freeArea{screen.x - 2.0f * margin, screen.y - 2.0f * margin};
  // An empty texture, or margins that use up the screen, would give no usable scale; the picture
  // then keeps its pixel-perfect size.
  if (size.x <= 0.0f || size.y <= 0.0f || freeArea.x <= 0.0f || freeArea.y <= 0.0f) return;
  const float k = Stretch::FindScaleCoefficientUniform(freeArea, size);
  UITextureExtendedMethods::SetScale(picture, size * k);
}

void ImagePopUp::SetButtonsCount(std::int32_t count) {
  // All are hidden first, so a call with a smaller count leaves no button from an earlier one.
  for (const auto& button : _buttonsOrderedByPriority) {
    if (engine::SceneObject* object = button.Get()) object->SetActive(false);
  }
  const toolkit::TextureWidget* picture = Message.Get();
  // No buttons, or no picture to lay them on: nothing more to show.
  if (count <= 0 || !picture) return;

  float width = static_cast<float>(picture->Width()) / static_cast<float>(count);
  // A picture 500 high with ButtonsHeightInPercents at 20 gives buttons 100 high.
  const float height = static_cast<float>(picture->Height()) / kPercent * static_cast<float>(ButtonsHeightInPercents);
  if (count == 1) {
    if (engine::SceneObject* first = _buttonsOrderedByPriority.front().Get()) {
      if (auto* widget = first->GetComponent<toolkit::Widget>()) widget->SetPivot(toolkit::Pivot::Bottom);
      if (auto* anchor = first->GetComponent<toolkit::Anchor>()) anchor->Side = toolkit::Pivot::Bottom;
    }
    // A single button takes half the picture's width, 400 on a picture 800 wide, instead of all of
    // it.
    width /= 2.0f;
  }
  const auto shown = static_cast<std::size_t>(std::min(count, kMostButtons));
  for (std::size_t i = 0; i < shown && i < _buttonsOrderedByPriority.size(); ++i) {
    engine::SceneObject* object = _buttonsOrderedByPriority[i].Get();
    if (!object) continue;
    if (auto* widget = object->GetComponent<toolkit::Widget>()) {
      widget->SetDimensions(static_cast<int>(width), static_cast<int>(height));
    }
    // The touch area follows the new size at once, not only at the start.
    PopUpTouches::FitToWidget(_buttonsOrderedByPriority[i]);
    object->SetActive(true);
  }
}

void ImagePopUp::OnTick(float value) {
  // The animation value scales the background's alpha: 0 makes it fully transparent, 1 gives
  // MaxAlphaForGrayBackground.
  if (toolkit::Widget* veil = Background.Get()) veil->SetAlpha(MaxAlphaForGrayBackground * value);
}

void ImagePopUp::DisableTouches() {
  for (const auto* button : {&YesButton, &LaterButton, &CancelButton}) PopUpTouches::SetTouchable(*button, false);
}

}  // namespace tovrin
