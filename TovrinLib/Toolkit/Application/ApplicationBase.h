#pragma once

#include <memory>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Connection.h"
#include "engine/Ref.h"

namespace tovrin {

class NavigationController;

// The entry point bound to the widget toolkit: it knows the start page and
// which button and navigation classes the game uses, and when the game
// counts as started without a splash.
class ApplicationBase : public EntryPointBase {
 public:
  ApplicationBase();
  ~ApplicationBase() override;

  // The page shown first, and the bottom of the page stack.
  engine::Ref<PageBase> StartPage;

  void SetStartPage(engine::SceneObject& startPageObject) override;
  void InitNavigationController() override;
  void OnAppStarted() override;
  UIButtonSimpleBase& CreateUiButtonSimple(engine::SceneObject& object) override;
  UIButtonLockableBase& CreateUiButtonLockable(engine::SceneObject& object) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Qualified: the registry member of the same name hides the class here.
  std::unique_ptr<tovrin::NavigationController> _navigationController;
  // The start page may be anywhere in the scene and outlive the application.
  engine::Connection _startPageLoaded;
};

}  // namespace tovrin
