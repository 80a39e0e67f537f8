/*
 * Holds the shared page stack and turns the short navigation requests into the full ones that a
 * subclass implements. Forward calls gain empty arguments and, where none is given, the default
 * load type, while the short GoBack passes on empty arguments. The stack and index are static, so
 * they outlive a controller.
 */
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace tovrin {

std::vector<engine::Ref<NavigationControl>> NavigationControllerBase::Pages;
std::int32_t NavigationControllerBase::CurrentPageIndex = 0;

NavigationControllerBase::NavigationControllerBase(NavigationControl& startPage)
    : _startPageLink(startPage), _scene(startPage.Scene()) {}

NavigationControllerBase::LoadPage NavigationControllerBase::DefaultLoadType() {
  // Scrolling stands in while there is no current application to ask.
  return EntryPointBase::Current ? EntryPointBase::Current->LoadTypeBase : LoadPage::Scrolling;
}

void NavigationControllerBase::NavitageTo(IPageBaseLink& nextPage) {
  NavitageTo(nextPage, std::any(), DefaultLoadType());
}

void NavigationControllerBase::NavitageTo(IPageBaseLink& nextPage, LoadPage loadType) {
  NavitageTo(nextPage, std::any(), loadType);
}

void NavigationControllerBase::GoBack() { GoBack(std::any()); }

void NavigationControllerBase::QuitApplication() {
  engine::Log::Info("quit");
  _scene.Platform().Quit();
}

void NavigationControllerBase::RunStartPage() {
  if (NavigationControl* page = ActivPage()) page->OnNavigatedToCompleted();
}

}  // namespace tovrin
