/*
 * Creates the panel once and lets the page's navigation switch it on and off. The navigation
 * overrides call the base first and then touch the panel only if it exists, so a page without a
 * template still navigates.
 */
#include "hickory/Pages/MoreGamesPage.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "engine/Log.h"

namespace hickory {

void MoreGamesPage::OnStart() {
  const tovrin::EntryPointBase* application = tovrin::EntryPointBase::Current;
  if (!application || !application->MoreGamesPrefab) {
    engine::Log::Error(Describe() + ": no more-games panel template is configured");
    return;
  }
  engine::SceneObject& panel =
      tovrin::SceneObjectExtendetMethods::AddChild(Scene(), &Object(), application->MoreGamesPrefab, true);
  // Stays null if the template's root has no UIMoreGames, which is why each use checks it.
  _uiMoreGames = panel.GetComponent<tovrin::UIMoreGames>();
  if (tovrin::UIMoreGames* games = _uiMoreGames.Get()) {
    games->Init(true);
    // Shown only once the page is.
    if (!IsActiv) games->DisableForCustomLoading();
  }
}

void MoreGamesPage::OnNavigatedToCompleted() {
  PageBase::OnNavigatedToCompleted();
  if (tovrin::UIMoreGames* games = _uiMoreGames.Get()) games->EnableForCustomLoading();
}

void MoreGamesPage::OnNavigatedFrom() {
  PageBase::OnNavigatedFrom();
  if (tovrin::UIMoreGames* games = _uiMoreGames.Get()) games->DisableForCustomLoading();
}

void MoreGamesPage::GoBackByKey() {
  // The base already checked BackNavigationByEscape before asking.
  tovrin::EntryPointBase::NavigationController->GoBack(std::any(), tovrin::EntryPointBase::LoadPage::LoadingPage);
}

}  // namespace hickory
