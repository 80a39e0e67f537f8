/*
 * Runs the offer made when the player backs out of the game. PreparePromotion goes through the
 * application's promos in order and hands the first eligible one to ShowPromotion. If a pop-up
 * opens, it returns at once and the buttons decide how the game ends; every other path falls
 * through to the final GoBack. Which promos are eligible on a later exit depends on the marks the
 * buttons leave in the option store.
 */
#include "TovrinLib/Core/Promotions/PromotionsHelper.h"

#include <memory>
#include <optional>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "TovrinLib/Core/MoreGames/AppData.h"
#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Popup/ImagePopUpBase.h"
#include "TovrinLib/Core/Promotions/PopUpButtons.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace tovrin {

namespace {

// The controller writes the "quit" line.
void Quit() {
  if (NavigationControllerBase* navigation = EntryPointBase::NavigationController) navigation->QuitApplication();
}

}  // namespace

void PromotionsHelper::PreparePromotion(NavigationControl& pageBase) {
  NativePluginFactory factory;
  INativePlugin& plugin = factory.GetNativePlugin();
  EntryPointBase* application = EntryPointBase::Current;

  if (application && application->ShowPromotion) {
    AppData::GetAllApps();
    const auto relation = BuildsRelation::AllBuilds.find(application->BuildName);
    if (relation == BuildsRelation::AllBuilds.end()) {
      engine::Log::Error("PromotionsHelper: the build '" + engine::Log::Excerpt(application->BuildName) +
                         "' is not in the catalog; no promotion");
    } else {
      const std::string fullName = relation->second.Full;
      const std::string liteName = relation->second.Free;
      for (const std::string& promo : application->Promos) {
        std::vector<std::string> ids;
        for (const std::string& id : {AppData::GetFreeVersionId(promo), AppData::GetFullVersionId(promo)}) {
          if (!id.empty()) ids.push_back(id);
        }
        // Not in this store: nothing to offer, and no installed edition to ask about.
        if (ids.empty()) continue;
        // One installed edition, free or full, is enough to pass over the promo; an edition
        // without an id in this store has already been left out of the question.
        if (plugin.CountInstalledApps(ids) != 0) continue;
        // Without an option store no promo counts as answered.
        if (EntryPointBase::Options && EntryPointBase::Options->IsPromoShown(promo)) continue;
        if (ShowPromotion(pageBase, promo, fullName, liteName)) return;
        // An eligible promo that could not be shown ends the search: the later ones are not tried,
        // and back goes on below.
        break;
      }
    }
  }

  if (NavigationControllerBase* navigation = EntryPointBase::NavigationController) navigation->GoBack();
}

bool PromotionsHelper::ShowPromotion(NavigationControl& pageBase, const std::string& promo,
                                     const std::string& fullBuildName, const std::string& liteBuildName) {
  // The lite build's entry is preferred and the full build's is the fallback; with neither, the id
  // is empty.
  std::optional<AppBuildData> build = AppData::GetAppBuildData(promo, liteBuildName);
  if (!build) build = AppData::GetAppBuildData(promo, fullBuildName);
  const std::string promoId = build ? build->IdOrRedirectId() : std::string();

  std::shared_ptr<engine::Texture> texture;
  if (ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader) {
    // A loader that throws is treated like one that returns null: no texture, so the promotion is
    // refused below.
    try {
      texture = loader->Load<engine::Texture>(PromosImagesPath + promo);
    } catch (const std::exception&) {
      texture = nullptr;
    }
  }
  if (!texture) {
    engine::Log::Error("PromotionsHelper: no picture " + std::string(PromosImagesPath) + engine::Log::Excerpt(promo));
    return false;
  }

  // Created only once the picture is in hand, so a missing one leaves no empty pop-up on the page.
  ImagePopUpBase* popUp = pageBase.CreateImagePopUp();
  if (!popUp) return false;
  popUp->MarginPercent = kMarginPercent;
  popUp->Init(texture, kButtonCount);

  PopUpButtons::Locked(popUp->YesButton, [promo, promoId] {
    // Marked before the store opens, because the player leaves the game there and may not come
    // back to it.
    if (EntryPointBase::Options) EntryPointBase::Options->MarkPromoAsShown(promo);
    PopUpButtons::ShowOtherApp(promoId);
    // The game ends once the player comes back from the store.
    if (EntryPointBase* application = EntryPointBase::Current) application->SetReturnFromStoreAction(Quit);
  });
  // Leaves the promo unmarked, unlike the other two buttons, so the IsPromoShown check lets it be
  // offered again on a later exit.
  PopUpButtons::Plain(popUp->LaterButton, [] { Quit(); });
  PopUpButtons::Plain(popUp->CancelButton, [promo] {
    if (EntryPointBase::Options) EntryPointBase::Options->MarkPromoAsShown(promo);
    Quit();
  });
  return true;
}

}  // namespace tovrin
