#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/IPageBaseLink.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "engine/Ref.h"

namespace engine {
class Scene;
}

namespace tovrin {

// The page stack and the requests that move through it: forward, back, home.
// There is one controller per run, registered as EntryPointBase::NavigationController.
class NavigationControllerBase {
 public:
  using LoadPage = EntryPointBase::LoadPage;

  // The page stack, bottom first, and the index of the page being shown.
  // Public on purpose: a page may edit them (the pantry drops the room below itself).
  static std::vector<engine::Ref<NavigationControl>> Pages;
  static std::int32_t CurrentPageIndex;

  explicit NavigationControllerBase(NavigationControl& startPage);
  virtual ~NavigationControllerBase() = default;
  NavigationControllerBase(const NavigationControllerBase&) = delete;
  NavigationControllerBase& operator=(const NavigationControllerBase&) = delete;

  // The page at CurrentPageIndex; null when the index is outside the stack.
  virtual NavigationControl* ActivPage() const = 0;
  virtual bool CanGoBack() const = 0;
  // A page change is running; every request is dropped meanwhile.
  virtual bool IsNavigationRan() const { return false; }

  // Without a load type, EntryPointBase::Current->LoadTypeBase is used.
  virtual void NavitageTo(IPageBaseLink& nextPage);
  void NavitageTo(IPageBaseLink& nextPage, LoadPage loadType);
  virtual void NavitageTo(IPageBaseLink& nextPage, const std::any& newPageArgs) = 0;
  virtual void NavitageTo(IPageBaseLink& nextPage, const std::any& newPageArgs, LoadPage loadType) = 0;
  virtual void GoBack();
  virtual void QuitApplication();
  // The page being shown receives its OnNavigatedToCompleted; the application
  // calls it once it counts as started.
  virtual void RunStartPage();
  virtual void GoToStartPage() = 0;
  virtual void GoToStartPage(LoadPage loadTypy) = 0;
  virtual void GoBack(const std::any& prevPageArgs) = 0;
  virtual void GoBack(const std::any& prevPageArgs, LoadPage loadType) = 0;

 protected:
  static LoadPage DefaultLoadType();

  engine::Scene& Scene() const { return _scene; }

  engine::Ref<NavigationControl> _startPageLink;

 private:
  engine::Scene& _scene;
};

}  // namespace tovrin
