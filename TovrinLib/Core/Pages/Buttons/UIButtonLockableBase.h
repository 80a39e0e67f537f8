#pragma once

#include <cstdint>
#include <string>

#include "TovrinLib/Core/ChildLock/UIChildLockBannerBase.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonSimpleBase.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Vector2.h"

namespace tovrin {

class DispatcherTimer;

// A button that can carry a child lock: locked, it ignores taps and clicks
// only once it has been held for UnlockHoldMilliseconds, while a banner next
// to it counts down. The held button and the one banner are shared by all
// lockable buttons, so only one locked button can be held at a time.
//
// The toolkit-bound subclass reports the touches (ReportPress and the rest).
class UIButtonLockableBase : public UIButtonSimpleBase {
 public:
  static constexpr std::int32_t kDefaultUnlockHoldMilliseconds = 2000;

  bool UseChildLock = false;
  bool ShowBanner = true;
  // Empty: the application's ChildLockPrefab is taken at the first frame.
  engine::Template ChildLockPrefab;
  // Moves the banner by these parts of the button's width and height.
  engine::Vector2 ChildLockBannerShift;
  std::int32_t UnlockHoldMilliseconds = kDefaultUnlockHoldMilliseconds;

  virtual void Press();
  virtual void Unpress();
  virtual void FinishBanner();

  // The touches of this button, as the toolkit reports them.
  void ReportPress();
  void ReportRelease();
  void ReportDragOut();
  void ReportClick();

  bool IsHeld() const;
  bool OwnsBanner() const;

  // The banner that exists, if any.
  static UIChildLockBannerBase* CurrentBanner() { return _currentBanner.Get(); }
  // Removes the banner at once.
  static void DestroyBanner();

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnFocusChanged(bool hasFocus) override;

  // The lock's set-up; the first frame runs it for a locked button.
  void SetUpLock();

 private:
  void OnUnlocked();
  void TuneBanner();
  void CreateBanner(bool takeTemplateLayer);
  bool CanShowBanner() const { return ShowBanner && !_bannerTemplateMissing; }

  // The timer may be one the object already had, and may outlive the button.
  engine::Ref<DispatcherTimer> _unlockTimer;
  engine::Connection _unlockTick;
  bool _lockSetUp = false;
  bool _bannerTemplateMissing = false;

  static engine::Ref<UIChildLockBannerBase> _currentBanner;
  static engine::Ref<engine::SceneObject> _ownerOfBanner;
  static engine::Ref<engine::SceneObject> _pressedButton;
  // The template the banner was made from: a button with another template
  // makes its own banner instead of borrowing this one.
  static std::string _bannerTemplateName;
};

}  // namespace tovrin
