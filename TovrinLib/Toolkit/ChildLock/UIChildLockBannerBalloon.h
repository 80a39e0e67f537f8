#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "TovrinLib/Core/ChildLock/UIChildLockBannerBalloonBase.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "toolkit/Panel.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Widget.h"

namespace tovrin {

// The balloon banner drawn with the widget toolkit. Its atlas has a sprite
// per number ("3", "2", "1") and the words "singular_suffix" and
// "plural_suffix". The template is laid out for a button in the upper left:
// anchored at the button's bottom edge, the balloon hanging below and to the
// right; the other quadrants flip it towards the middle of the screen.
class UIChildLockBannerBalloon : public UIChildLockBannerBalloonBase {
 public:
  static constexpr const char* kSingularSuffix = "singular_suffix";
  static constexpr const char* kPluralSuffix = "plural_suffix";
  static constexpr engine::Duration kFadeTime{700};

  engine::Ref<toolkit::SpriteWidget> Seconds;
  engine::Ref<toolkit::SpriteWidget> Suffix;

 protected:
  void Init() override;
  void DrawBanner(UIButtonLockableBase& button) override;
  void SetSeconds(std::int32_t seconds) override;
  void SetSuffix(std::int32_t seconds) override;
  void MakeRightBottom() override;
  void MakeLeftBottom() override;
  void MakeLeftTop() override;
  void MakeRightTop() override;
  void CreateHideAnimation() override;

 private:
  void Orient(engine::Vector3 banner, engine::Vector3 text, bool anchorAtBottomEdge);

  engine::Ref<toolkit::Panel> _panel;
  // The fade lives on the banner's object and may outlive the banner.
  engine::Connection _hideCompleted;
  // The world y at which the banner is anchored to the button's widget.
  std::function<float(const toolkit::Widget&)> _getYPosition;
};

}  // namespace tovrin
