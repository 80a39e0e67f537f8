#pragma once

#include <any>
#include <string>
#include <vector>

#include "TovrinLib/Core/Pages/IPageBaseLink.h"
#include "TovrinLib/Core/Popup/ImagePopUpBase.h"
#include "TovrinLib/Core/Popup/InputPopUpBase.h"
#include "TovrinLib/Core/Popup/PopUpBase.h"
#include "TovrinLib/Core/Popup/SimpleImagePopUpBase.h"
#include "TovrinLib/Core/Popup/TextPopUpBase.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"

namespace tovrin {

// Base of every page: the lifecycle calls that navigation makes on it, the
// load-screen wait that ends in OnPageLoaded, the back key, and the pop-ups
// the page has open. Navigation arguments are untyped; each page interprets
// its own. A subclass calls the base in every lifecycle override it makes.
class NavigationControl : public engine::Component, public IPageBaseLink {
 public:
  static constexpr float kDefaultWaitTimeLoadScreen = 1.0f;

  // The page's open pop-ups, oldest first.
  std::vector<engine::Ref<PopUpBase>> PopUps;
  // Loaded and the page being shown; game pages test it before acting on late timers.
  bool IsActiv = false;
  // Seconds that OnPageLoaded is held back after OnNavigatedTo, loading time included.
  float WaitTimeLoadScreen = kDefaultWaitTimeLoadScreen;
  engine::Event<NavigationControl&> OnPageLoaded{"OnPageLoaded"};

  virtual void OnOnPageLoaded();
  virtual void OnNavigatedTo(const std::any& arg);
  virtual void OnNavigatedToCompleted() {}
  virtual void OnNavigatedFrom();
  virtual void OnNavigatedFromCompleted();
  // The page's pictures, through its resource settings, when these do not
  // load and unload by themselves as the page is activated and deactivated.
  virtual void LoadTexturesAndMaterials();
  virtual void UnLoadTextures();

  // Starts the load-screen wait of this visit, replacing a running one.
  void BeginLoadScreenWait(float secondsForWaiting);
  bool IsLoadScreenWaitRunning() const { return _loadScreenWait.IsRunning(); }

  // Open a pop-up under this page from the application's template of that
  // kind (the simple picture from the template given) and add it to PopUps.
  // Null, with an error line, when the template is missing or holds no
  // pop-up of the kind. The caller sets it up; back closes it.
  virtual TextPopUpBase* CreatePopUp();
  virtual ImagePopUpBase* CreateImagePopUp();
  virtual InputPopUpBase* CreateInputPopUp();
  virtual SimpleImagePopUpBase* CreateSimpleImagePopUp(const engine::Template& prefab);

 protected:
  engine::Routine Wait(float secondsForWaiting);

  void OnUpdate() override;

  // The back key went down and navigation may act on it.
  virtual void GoBackByKey();
  // The exit promotion of the first page.
  virtual void StartExitPromotion();

 private:
  template <typename T>
  T* CreatePopUpOf(const engine::Template& prefab) {
    if (!prefab) {
      engine::Log::Error(Describe() + ": no pop-up template is configured");
      return nullptr;
    }
    engine::SceneObject& clone = SceneObjectExtendetMethods::AddChild(Scene(), &Object(), prefab, true);
    T* popUp = clone.GetComponent<T>();
    if (!popUp) {
      engine::Log::Error(Describe() + ": the pop-up template '" + prefab.Name() + "' has no pop-up of the asked kind");
      SceneObjectExtendetMethods::Destroy(&clone);
      return nullptr;
    }
    PopUps.emplace_back(popUp);
    return popUp;
  }

  engine::RoutineHandle _loadScreenWait;
};

}  // namespace tovrin
