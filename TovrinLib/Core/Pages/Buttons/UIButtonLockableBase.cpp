/*
 * Turns a long hold on a locked button into a click. A press marks the button as held in shared
 * static state, starts its timer and shows or takes over the one banner; the timer's tick raises
 * the click and removes the banner. Releasing, dragging out, disabling or losing focus ends the
 * hold early. An unlocked button skips all this and passes its click straight on.
 */
#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ChildLock/UIChildLockBannerBase.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tovrin {

engine::Ref<UIChildLockBannerBase> UIButtonLockableBase::_currentBanner;
engine::Ref<engine::SceneObject> UIButtonLockableBase::_ownerOfBanner;
engine::Ref<engine::SceneObject> UIButtonLockableBase::_pressedButton;
std::string UIButtonLockableBase::_bannerTemplateName;

bool UIButtonLockableBase::IsHeld() const { return _pressedButton == &Object(); }

// The owner alone proves nothing, since TuneBanner records one even when no banner could be made.
bool UIButtonLockableBase::OwnsBanner() const { return _currentBanner && _ownerOfBanner == &Object(); }

// --- Set-up -------------------------------------------------------------------

void UIButtonLockableBase::OnStart() {
  if (UseChildLock) SetUpLock();
}

void UIButtonLockableBase::SetUpLock() {
  // Both the first frame and every press come here, so the guard keeps the timer from being set up
  // again.
  if (_lockSetUp) return;
  _lockSetUp = true;

  if (!ChildLockPrefab && EntryPointBase::Current) ChildLockPrefab = EntryPointBase::Current->ChildLockPrefab;
  if (ShowBanner && !ChildLockPrefab) {
    engine::Log::Error(Describe() + ": no child-lock banner template is set, here or in the application; "
                       "the lock works without a banner");
    _bannerTemplateMissing = true;
  }

  DispatcherTimer* timer = Object().GetComponent<DispatcherTimer>();
  if (!timer) timer = &Object().AddComponent<DispatcherTimer>();
  // The hold time is read only here; changing UnlockHoldMilliseconds after set-up has no effect on
  // this button.
  timer->Interval = engine::Duration(UnlockHoldMilliseconds);
  _unlockTick = timer->Tick.Connect(engine::Bind(*this, &UIButtonLockableBase::OnUnlocked));
  _unlockTimer = timer;
}

void UIButtonLockableBase::OnUnlocked() {
  HandleUsersAction();
  // Stopped at the first tick so that holding on does not click again. The button still counts as
  // held until its release, which keeps other locked buttons from being pressed meanwhile.
  if (DispatcherTimer* timer = _unlockTimer.Get()) timer->IsEnabled = false;
  DestroyBanner();
}

// --- Touches ------------------------------------------------------------------

void UIButtonLockableBase::ReportPress() {
  if (!UseChildLock) return;
  if (_pressedButton) return;  // another locked button is being held
  Press();
}

void UIButtonLockableBase::ReportRelease() {
  // A button whose press was refused also gets a release, and it must not end the other button's
  // hold.
  if (UseChildLock && IsHeld()) Unpress();
}

void UIButtonLockableBase::ReportDragOut() {
  if (UseChildLock && IsHeld()) Unpress();
}

void UIButtonLockableBase::ReportClick() {
  if (!UseChildLock) HandleUsersAction();
}

// --- Hold -----------------------------------------------------------------------

void UIButtonLockableBase::Press() {
  // Locked after its first frame (a pop-up's button set up late) still locks.
  SetUpLock();
  _pressedButton = Object();
  if (DispatcherTimer* timer = _unlockTimer.Get()) timer->Begin();
  TuneBanner();
}

void UIButtonLockableBase::Unpress() {
  _pressedButton.Reset();
  // With the default 2000 ms, letting go after 1500 ms stops the timer before its tick, so no
  // click is raised.
  if (DispatcherTimer* timer = _unlockTimer.Get()) timer->IsEnabled = false;
  FinishBanner();
}

void UIButtonLockableBase::FinishBanner() {
  if (OwnsBanner()) _currentBanner->Finish();
}

// --- Banner -------------------------------------------------------------------

void UIButtonLockableBase::TuneBanner() {
  UIChildLockBannerBase* banner = _currentBanner.Get();
  if (!banner) {
    if (CanShowBanner()) CreateBanner(true);
  } else if (!OwnsBanner()) {
    if (CanShowBanner()) {
      // A banner left by another button is reused if it came from a template of the same name;
      // otherwise it is replaced by one from this button's template.
      if (_bannerTemplateName != ChildLockPrefab.Name()) {
        DestroyBanner();
        CreateBanner(false);
      } else {
        banner->Reattach(*this);
      }
    }
  } else {
    banner->Restart(*this);
  }
  // Written after the branches because DestroyBanner, on the replacing path, clears the owner.
  _ownerOfBanner = Object();
}

void UIButtonLockableBase::CreateBanner(bool takeTemplateLayer) {
  engine::SceneObject& clone = Scene().Instantiate(ChildLockPrefab, nullptr);
  const int templateLayer = clone.Layer();
  clone.SetParent(&Object(), true);
  clone.ResetLocalTransform();
  // The very first banner keeps its template's layer, while one that replaces another button's
  // banner takes the layer of this button.
  clone.SetLayer(takeTemplateLayer ? templateLayer : Object().Layer());

  auto* banner = clone.GetComponent<UIChildLockBannerBase>();
  if (!banner) {
    engine::Log::Error(Describe() + ": the child-lock template '" + ChildLockPrefab.Name() +
                       "' has no banner; the lock works without one");
    // Makes CanShowBanner answer false from now on, so later presses do not instantiate the
    // unusable template again.
    _bannerTemplateMissing = true;
    SceneObjectExtendetMethods::Destroy(&clone);
    return;
  }
  _currentBanner = banner;
  _bannerTemplateName = ChildLockPrefab.Name();
  banner->Show(*this);
}

void UIButtonLockableBase::DestroyBanner() {
  if (UIChildLockBannerBase* banner = _currentBanner.Get()) {
    banner->Object().SetActive(false);
    SceneObjectExtendetMethods::Destroy(&banner->Object());
  }
  _currentBanner.Reset();
  _ownerOfBanner.Reset();
}

// --- Leaving ------------------------------------------------------------------

void UIButtonLockableBase::OnDisable() {
  UIButtonSimpleBase::OnDisable();
  if (!UseChildLock) return;
  // Another button's hold and its banner are that button's business.
  if (IsHeld()) Unpress();
  // Unpress has only asked the banner to finish; it is a child of this object, so it is removed
  // outright.
  if (OwnsBanner()) DestroyBanner();
}

void UIButtonLockableBase::OnFocusChanged(bool hasFocus) {
  if (hasFocus || !UseChildLock) return;
  if (IsHeld()) Unpress();
  // Unlike OnDisable, this removes the banner whichever button owns it.
  DestroyBanner();
}

}  // namespace tovrin
