/*
 * Looks up the page on TargetPanel once, at start, and asks the controller to open it on each
 * later click.
 */
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigateTo.h"

#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Log.h"

namespace tovrin {

void UIButtonNavigateTo::OnStart() {
  engine::SceneObject* target = TargetPanel.Get();
  _pageBase = target ? target->GetComponent<PageBase>() : nullptr;
  if (!_pageBase) {
    engine::Log::Error(Describe() + ": no page was found under TargetPanel '" +
                       (target ? target->Name() : std::string("(none)")) + "'");
  }
  // Runs even when no page was found, so the click handler is still added.
  UIButtonNavigationBase::OnStart();
}

void UIButtonNavigateTo::Navigate(NavigationControllerBase& navigation) {
  // The reference is empty when no page was found or the page is gone; the click then does
  // nothing.
  if (PageBase* page = _pageBase.Get()) navigation.NavitageTo(page->GetLink(), std::any(), LoadType());
}

}  // namespace tovrin
