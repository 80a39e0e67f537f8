/*
 * Sizes, aligns, fills and layers the parts of a text pop-up, skipping parts whose reference is
 * empty. The frame's relative size is applied again on every update, whereas font sizes change
 * only when they are recalculated. Buttons are shown and placed by their count, in fractions of
 * the frame. During opening and closing the tick drives the veil's alpha; without that animation
 * both panels stay transparent until a one-shot timer shows them. Disabling the pop-up destroys
 * it, so hiding it for a while has to go through alpha.
 */
#include "TovrinLib/Toolkit/Popup/TextPopUp.h"

#include <stdexcept>

#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "TovrinLib/Toolkit/Popup/PopUpTouches.h"
#include "engine/Bind.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "toolkit/Anchor.h"
#include "toolkit/Pivot.h"
#include "toolkit/Stretch.h"

namespace tovrin {

namespace {

constexpr float kFontUnitDivisor = 20.0f;

// The buttons' layout by count: sizes as parts of the frame, given to the
// stretch on each button; horizontal distance of OK and cancel from the
// middle, and the height of the row.
constexpr engine::Vector2 kTwoButtonsSize{0.34f, 0.17f};
constexpr float kTwoButtonsShift = 0.24f;
constexpr engine::Vector2 kThreeOkSize{0.24f, 0.18f};
constexpr engine::Vector2 kThreeOthersSize{0.225f, 0.17f};
// OK, 0.24 wide, spans 0.20 to 0.44 from the middle and the later button reaches 0.1125, so about
// 0.09 stays free between them. Change widths and shift together.
constexpr float kThreeButtonsShift = 0.32f;
constexpr float kButtonRowY = -0.3f;

void ThrowIfNoAlignment(TextAlignment alignment) {
  // An enum made by a cast can hold a value outside the list; it matches no case and falls through
  // to the throw.
  switch (alignment) {
    case TextAlignment::Left:
    case TextAlignment::Center:
    case TextAlignment::Right:
      return;
  }
  throw std::out_of_range("TextPopUp: no text alignment has the value " +
                          std::to_string(static_cast<std::int32_t>(alignment)));
}

// The pivot on the same row as `pivot`, in the column `alignment` names.
toolkit::Pivot InColumn(toolkit::Pivot pivot, TextAlignment alignment) {
  // Relies on pivots being numbered row by row, three to a row, with the columns in
  // TextAlignment's order. Pivot 5 is in row 1, so Left gives 3 and Center gives 4.
  const auto row = static_cast<std::int32_t>(pivot) / 3;
  return static_cast<toolkit::Pivot>(row * 3 + static_cast<std::int32_t>(alignment));
}

void Align(toolkit::LabelWidget* label, TextAlignment alignment) {
  if (!label) return;
  label->SetPivot(InColumn(label->Pivot(), alignment));
  // The cast needs the label's own alignment values to match TextAlignment's 0, 1 and 2.
  label->SetTextAlignment(static_cast<toolkit::LabelWidget::Alignment>(static_cast<std::int32_t>(alignment)));
  auto* anchor = label->Object().GetComponent<toolkit::Anchor>();
  if (!anchor) return;
  anchor->Side = InColumn(anchor->Side, alignment);
  // Left and right move the text inwards from their edge and leave the vertical offset alone;
  // centre clears both offsets.
  switch (alignment) {
    case TextAlignment::Left: anchor->RelativeOffset.x = TextPopUp::kSideOffset; break;
    case TextAlignment::Center: anchor->RelativeOffset = {0.0f, 0.0f}; break;
    case TextAlignment::Right: anchor->RelativeOffset.x = -TextPopUp::kSideOffset; break;
  }
}

void SetFontSize(const engine::Ref<toolkit::LabelWidget>& label, float unit, float factor) {
  // The cast drops the fraction: a unit of 2.97 times a factor of 19 is 56.43, which becomes size
  // 56.
  if (toolkit::LabelWidget* widget = label.Get()) widget->SetFontSize(static_cast<int>(unit * factor));
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

// The button's size as parts of the frame, and its place from the frame's middle.
void Lay(const engine::Ref<engine::SceneObject>& button, engine::Vector2 size, engine::Vector2 offset) {
  engine::SceneObject* object = button.Get();
  if (!object) return;
  if (auto* stretch = object->GetComponent<toolkit::Stretch>()) stretch->RelativeSize = size;
  if (auto* anchor = object->GetComponent<toolkit::Anchor>()) anchor->RelativeOffset = offset;
}

void SetText(const engine::Ref<toolkit::LabelWidget>& label, const std::string& text) {
  if (toolkit::LabelWidget* widget = label.Get()) widget->SetText(text);
}

}  // namespace

float TextPopUp::FontUnit(float screenWidth, float screenHeight) {
  // A square screen counts as portrait, since the comparison is strict. At 1920 by 1080 the unit
  // is 0.055 * 1080 / 20 = 2.97; at 1080 by 1920 it is 0.04 * 1920 / 20 = 3.84.
  const float k = screenWidth > screenHeight ? kLandscapeFontUnit : kPortraitFontUnit;
  return k * screenHeight / kFontUnitDivisor;
}

void TextPopUp::OnCreate() {
  CalculateAndSetFontSizes();
  ApplyRelativeSize();
  SetCrossCancelVisible(false);

  // Hidden here and shown by the timer after the delay; the updates in between go on applying the
  // frame's size.
  if (!AnimateOpenClose) {
    ShowPanels(false);
    _showTimer
        .Replace(*this, kUnanimatedShowDelay, false,
                 [this] {
                   ShowPanels(true);
                   _showTimer.Clear();
                 })
        .Begin();
  }

  // Subscribed before the base's OnCreate runs, so a tick raised from there would already reach
  // the veil.
  EnableDisableAnimationTick.Add(engine::Bind(*this, &TextPopUp::OnTick));
  TextPopUpBase::OnCreate();
}

void TextPopUp::OnUpdate() {
  // PopupRelativeSize is a public field with no setter, so a direct change to it takes effect
  // here.
  ApplyRelativeSize();
  // The cross is hidden at creation, so its touch area is first fitted on an update after it has
  // been shown.
  if (engine::SceneObject* cross = CrossCancel.Get(); cross && cross->ActiveSelf()) {
    PopUpTouches::FitToWidget(CrossCancel, kCrossTouchScale);
  }
}

void TextPopUp::OnDisable() {
  // Left behind with its page, it would come back on a later visit.
  SceneObjectExtendetMethods::Destroy(&Object());
}

void TextPopUp::DisableTouches() {
  for (const auto* button : {&OkButton, &LaterButton, &CancelButton, &CrossCancel}) {
    PopUpTouches::SetTouchable(*button, false);
  }
}

void TextPopUp::OnTick(float value) {
  if (toolkit::Widget* veil = Background.Get()) veil->SetAlpha(MaxAlphaForGrayBackground * value);
}

// Reads the screen size afresh and sizes all five labels. OnUpdate does not call it, so a changed
// screen size reaches the labels at the next call.
void TextPopUp::CalculateAndSetFontSizes() {
  const engine::Platform& platform = Scene().Platform();
  const float unit = FontUnit(static_cast<float>(platform.ScreenWidth()), static_cast<float>(platform.ScreenHeight()));
  SetFontSize(Title, unit, _titleFontSize);
  SetFontSize(Message, unit, _messageFontSize);
  SetFontSize(CancelButtonLable, unit, _cancelFontSize);
  SetFontSize(LaterButtonLabel, unit, _laterFontSize);
  SetFontSize(OkButtonLable, unit, _okFontSize);
}

void TextPopUp::SetMessageFontSize(float factor) {
  _messageFontSize = factor;
  CalculateAndSetFontSizes();
}

void TextPopUp::SetCancelFontSize(float factor) {
  _cancelFontSize = factor;
  CalculateAndSetFontSizes();
}

void TextPopUp::SetLaterFontSize(float factor) {
  _laterFontSize = factor;
  CalculateAndSetFontSizes();
}

void TextPopUp::SetOkFontSize(float factor) {
  _okFontSize = factor;
  CalculateAndSetFontSizes();
}

void TextPopUp::SetSizeType(TextPopupType type) {
  _sizeType = type;
  switch (type) {
    case TextPopupType::FullScreenPopup: PopupRelativeSize = kFullScreenRelativeSize; break;
    case TextPopupType::CenteredPopup: PopupRelativeSize = kCenteredRelativeSize; break;
    default:
      throw std::out_of_range("TextPopUp: no pop-up size has the value " +
                              std::to_string(static_cast<std::int32_t>(type)));
  }
  ApplyRelativeSize();
  // A full-screen pop-up reads from the left, a centred one from the middle.
  SetMessageAlignment(static_cast<TextAlignment>(static_cast<std::int32_t>(type)));
}

void TextPopUp::SetMessageAlignment(TextAlignment alignment) {
  // Checked before anything is stored, so a bad value leaves both the field and the label as they
  // were.
  ThrowIfNoAlignment(alignment);
  _messageAlignment = alignment;
  Align(Message.Get(), alignment);
}

void TextPopUp::SetTitleAlignment(TextAlignment alignment) {
  ThrowIfNoAlignment(alignment);
  _titleAlignment = alignment;
  toolkit::LabelWidget* title = Title.Get();
  if (title) title->SetPivot(InColumn(title->Pivot(), TextAlignment::Left));
  Align(title, alignment);
}

void TextPopUp::SetMessageColorBlack(bool black) {
  _messageColorBlack = black;
  if (toolkit::LabelWidget* message = Message.Get()) {
    message->SetColor(black ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f} : engine::Color::White());
  }
}

void TextPopUp::SetCrossCancelVisible(bool visible) { Show(CrossCancel, visible); }

std::int32_t TextPopUp::Depth() const {
  // The panel's depth takes precedence; the base's value answers only when the object has no
  // panel.
  const auto* panel = Object().GetComponent<toolkit::Panel>();
  return panel ? panel->Depth() : TextPopUpBase::Depth();
}

void TextPopUp::SetDepth(std::int32_t depth) {
  TextPopUpBase::SetDepth(depth);
  if (auto* panel = Object().GetComponent<toolkit::Panel>()) panel->SetDepth(depth);
  // The header stays one above the frame's panel, so at depth 10 it gets 11. Stacked pop-ups need
  // at least two depths each to keep their headers apart.
  if (toolkit::Panel* header = HeaderPanel.Get()) header->SetDepth(depth + 1);
}

// Counts other than 1, 2 and 3 change nothing, neither visibility nor layout.
void TextPopUp::SetButtonsCount(std::int32_t count, bool okButtonLeft) {
  const float sign = okButtonLeft ? 1.0f : -1.0f;
  switch (count) {
    case 1:
      Show(OkButton, true);
      Show(LaterButton, false);
      Show(CancelButton, false);
      // Only the horizontal offset is reset: a single OK keeps the size and height it has from the
      // template or from an earlier layout for two or three buttons.
      if (engine::SceneObject* ok = OkButton.Get()) {
        if (auto* anchor = ok->GetComponent<toolkit::Anchor>()) anchor->RelativeOffset.x = 0.0f;
      }
      break;
    case 2:
      Show(OkButton, true);
      Show(CancelButton, true);
      Show(LaterButton, false);
      Lay(OkButton, kTwoButtonsSize, {sign * kTwoButtonsShift, kButtonRowY});
      Lay(CancelButton, kTwoButtonsSize, {-sign * kTwoButtonsShift, kButtonRowY});
      break;
    case 3:
      Show(OkButton, true);
      Show(CancelButton, true);
      Show(LaterButton, true);
      Lay(OkButton, kThreeOkSize, {sign * kThreeButtonsShift, kButtonRowY});
      Lay(CancelButton, kThreeOthersSize, {-sign * kThreeButtonsShift, kButtonRowY});
      Lay(LaterButton, kThreeOthersSize, {0.0f, kButtonRowY});
      break;
    default:
      break;
  }
}

void TextPopUp::SetTitle(const std::string& text) { SetText(Title, text); }
void TextPopUp::SetMessage(const std::string& text) { SetText(Message, text); }
void TextPopUp::SetOkButtonLable(const std::string& text) { SetText(OkButtonLable, text); }
void TextPopUp::SetCancelButtonLable(const std::string& text) { SetText(CancelButtonLable, text); }

void TextPopUp::ApplyRelativeSize() {
  toolkit::Widget* frame = PopUpWidget.Get();
  if (!frame) return;
  if (auto* stretch = frame->Object().GetComponent<toolkit::Stretch>()) stretch->RelativeSize = PopupRelativeSize;
}

// Uses alpha because deactivating the object would run OnDisable, which destroys the pop-up.
void TextPopUp::ShowPanels(bool shown) {
  const float alpha = shown ? 1.0f : 0.0f;
  if (auto* panel = Object().GetComponent<toolkit::Panel>()) panel->SetAlpha(alpha);
  if (toolkit::Panel* header = HeaderPanel.Get()) header->SetAlpha(alpha);
}

}  // namespace tovrin
