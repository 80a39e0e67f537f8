#pragma once

#include <cstdint>
#include <string>

#include "TovrinLib/Core/Popup/TextPopUpBase.h"
#include "TovrinLib/Core/Popup/TextPopupType.h"
#include "TovrinLib/Core/Timer/TimerSlot.h"
#include "TovrinLib/Toolkit/Popup/TextAlignment.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/Widget.h"

namespace tovrin {

// The text pop-up of the widget toolkit: a frame sized to a part of the
// screen, a title band, a message and up to three buttons with a corner
// cross, over a grey veil. Font sizes follow the screen: a unit of
// k × height / 20 (k 0.055 on a landscape screen, 0.04 on a portrait one)
// times each label's factor.
//
// Hidden with its page (disabled), a text pop-up destroys itself; its
// pending close callback is not called on that path, ClosedEvent is.
class TextPopUp : public TextPopUpBase {
 public:
  static constexpr float kLandscapeFontUnit = 0.055f;
  static constexpr float kPortraitFontUnit = 0.04f;
  static constexpr engine::Vector2 kCenteredRelativeSize{0.75f, 0.65f};
  static constexpr engine::Vector2 kFullScreenRelativeSize{0.94f, 0.94f};
  // How much larger than the cross its touch area is.
  static constexpr engine::Vector2 kCrossTouchScale{1.6f, 1.5f};
  // Without the slide, the frame shows only once its layout has settled.
  static constexpr engine::Duration kUnanimatedShowDelay{50};
  // Left and right texts keep this part of the frame's width from its edge.
  static constexpr float kSideOffset = 0.1f;

  // The font size unit on a screen of that size, in pixels.
  static float FontUnit(float screenWidth, float screenHeight);

  engine::Ref<toolkit::Widget> Background;
  engine::Ref<toolkit::LabelWidget> CancelButtonLable;
  engine::Ref<toolkit::LabelWidget> LaterButtonLabel;
  engine::Ref<toolkit::LabelWidget> OkButtonLable;
  engine::Ref<toolkit::LabelWidget> Title;
  engine::Ref<toolkit::LabelWidget> Message;
  // The frame, sized by a stretch component on its object.
  engine::Ref<toolkit::Widget> PopUpWidget;
  engine::Ref<toolkit::Panel> HeaderPanel;

  // The frame's size as parts of the screen's width and height.
  engine::Vector2 PopupRelativeSize = kCenteredRelativeSize;

  // Font size factors. Setting any but the title's sizes every label at
  // once; the title's takes effect at the next sizing.
  float TitleFontSize() const { return _titleFontSize; }
  void SetTitleFontSize(float factor) { _titleFontSize = factor; }
  float MessageFontSize() const { return _messageFontSize; }
  void SetMessageFontSize(float factor);
  float CancelFontSize() const { return _cancelFontSize; }
  void SetCancelFontSize(float factor);
  float LaterFontSize() const { return _laterFontSize; }
  void SetLaterFontSize(float factor);
  float OkFontSize() const { return _okFontSize; }
  void SetOkFontSize(float factor);

  // Full screen or centred; also aligns the message to match (left or centre).
  // Throws std::out_of_range for another value, which is kept nonetheless.
  TextPopupType SizeType() const { return _sizeType; }
  void SetSizeType(TextPopupType type);
  // Throw std::out_of_range for a value that is no alignment.
  TextAlignment MessageAlignment() const { return _messageAlignment; }
  void SetMessageAlignment(TextAlignment alignment);
  TextAlignment TitleAlignment() const { return _titleAlignment; }
  void SetTitleAlignment(TextAlignment alignment);
  // Black message text, or white.
  bool MessageColorBlack() const { return _messageColorBlack; }
  void SetMessageColorBlack(bool black);
  void SetCrossCancelVisible(bool visible);

  std::int32_t Depth() const override;
  void SetDepth(std::int32_t depth) override;
  void OnTick(float value) override;
  void SetButtonsCount(std::int32_t count, bool okButtonLeft) override;
  void SetTitle(const std::string& text) override;
  void SetMessage(const std::string& text) override;
  void SetOkButtonLable(const std::string& text) override;
  void SetCancelButtonLable(const std::string& text) override;

  void CalculateAndSetFontSizes();

  std::string TypeName() const override { return "TextPopUp"; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void DisableTouches() override;

 private:
  void ApplyRelativeSize();
  void ShowPanels(bool shown);

  float _titleFontSize = 20.0f;
  float _messageFontSize = 19.0f;
  float _cancelFontSize = 18.0f;
  float _laterFontSize = 20.0f;
  float _okFontSize = 20.0f;
  TextPopupType _sizeType = TextPopupType::CenteredPopup;
  TextAlignment _messageAlignment = TextAlignment::Center;
  TextAlignment _titleAlignment = TextAlignment::Center;
  bool _messageColorBlack = true;
  TimerSlot _showTimer;
};

}  // namespace tovrin
