#include "TovrinLib/Core/Pages/NavigationControl.h"

#include "TovrinLib/Core/Promotions/PromotionsHelper.h"

#include <algorithm>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoaderSettingsBase.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tovrin {

void NavigationControl::OnOnPageLoaded() {
  IsActiv = true;
  OnPageLoaded.Raise(*this);
}

void NavigationControl::OnNavigatedTo(const std::any& arg) {
  if (WaitTimeLoadScreen < 0.0f) WaitTimeLoadScreen = kDefaultWaitTimeLoadScreen;

  // Loading counts against the wait, so a slow page is not held back twice.
  const double started = Scene().Time().WallClock();
  LoadTexturesAndMaterials();
  const double elapsed = Scene().Time().WallClock() - started;

  BeginLoadScreenWait(std::max(WaitTimeLoadScreen - static_cast<float>(elapsed), 0.0f));
}

void NavigationControl::LoadTexturesAndMaterials() {
  auto* settings = Object().GetComponent<ResourcesLoaderSettingsBase>();
  if (settings && !settings->LoadOnEnable) settings->LoadAssets();
}

void NavigationControl::UnLoadTextures() {
  auto* settings = Object().GetComponent<ResourcesLoaderSettingsBase>();
  if (settings && !settings->UnloadOnDisable) settings->UnloadAssets();
}

void NavigationControl::OnNavigatedFrom() {
  IsActiv = false;
  auto* settings = Object().GetComponent<ResourcesLoaderSettingsBase>();
  if (settings && !settings->UnloadOnNavigateFromCompleted) UnLoadTextures();
  // A wait still running belongs to the visit that is ending: left to run, it
  // would mark a page loaded that is no longer shown.
  _loadScreenWait.Stop();
}

void NavigationControl::OnNavigatedFromCompleted() {
  auto* settings = Object().GetComponent<ResourcesLoaderSettingsBase>();
  if (settings && settings->UnloadOnNavigateFromCompleted) UnLoadTextures();
  // Pictures that only the page just left was holding are freed once the change is over.
  if (auto* resources = Scene().Service<engine::Resources>()) resources->UnloadUnused();
}

void NavigationControl::BeginLoadScreenWait(float secondsForWaiting) {
  _loadScreenWait.Stop();
  _loadScreenWait = StartRoutine(Wait(secondsForWaiting));
}

engine::Routine NavigationControl::Wait(float secondsForWaiting) {
  co_await engine::WaitForSeconds(secondsForWaiting);
  // Only once the frame has been drawn does the player see the page.
  co_await engine::WaitForEndOfFrame();
  OnOnPageLoaded();
}

namespace {

const engine::Template& ConfiguredTemplate(engine::Template EntryPointBase::*which) {
  static const engine::Template none;
  return EntryPointBase::Current ? EntryPointBase::Current->*which : none;
}

}  // namespace

TextPopUpBase* NavigationControl::CreatePopUp() {
  return CreatePopUpOf<TextPopUpBase>(ConfiguredTemplate(&EntryPointBase::PopUpPrefab));
}

ImagePopUpBase* NavigationControl::CreateImagePopUp() {
  return CreatePopUpOf<ImagePopUpBase>(ConfiguredTemplate(&EntryPointBase::ImagePopUpPrefab));
}

InputPopUpBase* NavigationControl::CreateInputPopUp() {
  return CreatePopUpOf<InputPopUpBase>(ConfiguredTemplate(&EntryPointBase::InputPopUpPrefab));
}

SimpleImagePopUpBase* NavigationControl::CreateSimpleImagePopUp(const engine::Template& prefab) {
  return CreatePopUpOf<SimpleImagePopUpBase>(prefab);
}

void NavigationControl::OnUpdate() {
  if (!Scene().Input().BackPressed()) return;

  NavigationControllerBase* navigation = EntryPointBase::NavigationController;
  EntryPointBase* application = EntryPointBase::Current;
  // While a page change runs, the key would only promote or queue a second
  // request on a page that is on its way out.
  if (!navigation || !application || navigation->IsNavigationRan()) return;

  if (!navigation->CanGoBack() && (application->ShowPromotion || application->ShowOmnikitPromo)) {
    application->BackNavigationByEscape = false;
    StartExitPromotion();
    return;
  }
  if (application->BackNavigationByEscape) GoBackByKey();
}

void NavigationControl::StartExitPromotion() { PromotionsHelper().PreparePromotion(*this); }

void NavigationControl::GoBackByKey() {
  EntryPointBase::NavigationController->GoBack();
}

}  // namespace tovrin
