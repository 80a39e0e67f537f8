#pragma once

#include <cstdint>
#include <string>

#include "TovrinLib/Core/ChildLock/UIChildLockBannerBase.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace tovrin {

class DispatcherTimer;
class Storyboard;

// The balloon banner: counts 3, 2, 1 while the button is held and swells the
// button a little; after a release it waits, then fades out and removes
// itself. It points at its button from the side that has room.
class UIChildLockBannerBalloonBase : public UIChildLockBannerBase {
 public:
  static constexpr std::int32_t kCountdownFrom = 3;
  static constexpr engine::Duration kCountdownStep{700};
  static constexpr engine::Duration kButtonScaleTime{100};
  static constexpr float kHeldButtonScale = 1.15f;

  // The balloon's picture, and the number and word on it.
  engine::Ref<engine::SceneObject> Background;
  engine::Ref<engine::SceneObject> Text;
  // The banner's scale on a screen of DefaultScreenSize pixels.
  engine::Vector2 DefaultLocalScale{0.7f, 0.7f};
  engine::Vector2 DefaultScreenSize{960.0f, 540.0f};
  std::int32_t MillisecondsBeforeHide = 2000;

  void Show(UIButtonLockableBase& button) override;
  void Reattach(UIButtonLockableBase& button) override;
  void Restart(UIButtonLockableBase& button) override;
  void Finish() override;

  UIButtonLockableBase* CurrentButton() const { return _currentButton.Get(); }
  // What is shown now (3, 2 or 1).
  std::int32_t Seconds() const { return _seconds; }

 protected:
  virtual void Init() = 0;
  virtual void DrawBanner(UIButtonLockableBase& button) = 0;
  virtual void SetSeconds(std::int32_t seconds) = 0;
  virtual void SetSuffix(std::int32_t seconds) = 0;
  virtual void MakeRightBottom() = 0;
  virtual void MakeLeftBottom() = 0;
  virtual void MakeLeftTop() = 0;
  virtual void MakeRightTop() = 0;
  // Prepares the fade-out (_hideStoryboard) without starting it.
  virtual void CreateHideAnimation() = 0;

  void OnCreate() override;
  void OnDestroy() override;

  // The wait between a release and the fade: the DispatcherTimer on the
  // banner's object, or a new one. Init calls it.
  void SetUpHideTimer();
  // Removes the banner: what the end of the fade does.
  void RemoveBanner();

  engine::Ref<Storyboard> _hideStoryboard;
  engine::Ref<Storyboard> _scalingStoryboard;
  engine::Ref<DispatcherTimer> _timerBeforeHide;
  // The timers live on the banner's object and may outlive the banner.
  engine::Connection _hideTick;

 private:
  void StartCountdown();
  void StopCountdown();
  void ShowCount(std::int32_t seconds);
  void ScaleButton(float from, float to);

  engine::Ref<UIButtonLockableBase> _currentButton;
  engine::Vector3 _initScaleOfButton = engine::Vector3::One();
  engine::Ref<DispatcherTimer> _countdownTimer;
  engine::Connection _countdownTick;
  std::int32_t _seconds = kCountdownFrom;
};

}  // namespace tovrin
