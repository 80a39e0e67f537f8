#include "hickory/Scene/GameScene.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoaderSettingsBase.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/Pages/DigitalClockPage.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Pages/KitchenPage.h"
#include "hickory/Pages/MenuPage.h"
#include "hickory/Pages/MoreGamesPage.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/PlayRoomPage.h"
#include "hickory/Pages/SafePage.h"
#include "hickory/Pages/SelectGamePage.h"
#include "hickory/PictureDetail.h"
#include "hickory/Scene/FrameTemplates.h"
#include "hickory/Scene/DigitalClockScene.h"
#include "hickory/Scene/HallScene.h"
#include "hickory/Scene/KitchenScene.h"
#include "hickory/Scene/MenuScene.h"
#include "hickory/Scene/MoreGamesScene.h"
#include "hickory/Scene/MoreGamesTemplates.h"
#include "hickory/Scene/PantryScene.h"
#include "hickory/Scene/PlayRoomScene.h"
#include "hickory/Scene/PopUpTemplates.h"
#include "hickory/Scene/SafeScene.h"
#include "hickory/Scene/SelectGameScene.h"
#include "toolkit/Root.h"

namespace hickory {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A page named on the command line: its object's name, with or without the
// "Page" ending, in any case ("menu", "SelectGamePage").
engine::SceneObject* FindPage(const std::vector<engine::SceneObject*>& pages, const std::string& name) {
  const std::string wanted = Lower(name);
  for (engine::SceneObject* page : pages) {
    std::string pageName = Lower(page->Name());
    if (pageName == wanted) return page;
    if (pageName.size() > 4 && pageName.ends_with("page")) pageName.resize(pageName.size() - 4);
    if (pageName == wanted) return page;
  }
  return nullptr;
}

}  // namespace

engine::SceneObject& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  // Pictures are kept as finely as the largest screen the game may have shows them.
  if (auto* resources = scene.Service<engine::Resources>()) {
    const engine::Platform& platform = scene.Platform();
    resources->SetTextureDetail(
        PictureDetail::DetailFor(platform.LargestScreenWidth(), platform.LargestScreenHeight()));
  }

  // Everything the game shows lives under the toolkit's root, in screen pixels.
  toolkit::Root* ui = toolkit::Root::Find(scene);
  if (!ui) ui = &toolkit::Root::Create(scene);

  // The whole tree is built inactive, so that the application's creation
  // step finds every page already in place.
  engine::SceneObject& root = scene.CreateObject("Application", &ui->Object());
  root.SetActive(false);

  Application& application = root.AddComponent<Application>();
  application.ShowSplashScreen = options.showSplash;
  // The game's pictures are PNG atlases with their descriptions beside them.
  application.LoadType = tovrin::EntryPointBase::ResourcesLoadType::Bytes;
  FrameTemplates::Configure(application);
  PopUpTemplates::Configure(application);
  MoreGamesTemplates::Configure(application);
  // The catalog's entry of this game: built for the desktop, in no store.
  application.ShortName = "hickory";
  application.BuildName = "desktop";

  // Pages are built before the pages that lead to them.
  DigitalClockPage& digital = DigitalClockScene::Build(scene, root);
  PantryPage& pantry = PantryScene::Build(scene, root);
  pantry.DigitalClockPage = digital;
  KitchenPage& kitchen = KitchenScene::Build(scene, root);
  kitchen.PantryPage = pantry;
  PlayRoomPage& playRoom = PlayRoomScene::Build(scene, root);
  playRoom.PantryPage = pantry;
  SafePage& safeRoom = SafeScene::Build(scene, root);
  safeRoom.PantryPage = pantry;
  HallPage& hall = HallScene::Build(scene, root);
  hall.PantryPage = pantry;
  SelectGameScene::Rooms rooms{&kitchen.Object(), &playRoom.Object(), &safeRoom.Object(), &hall.Object()};
  SelectGamePage& select = SelectGameScene::Build(scene, root, rooms, &pantry.Object());
  MoreGamesPage& moreGames = MoreGamesScene::Build(scene, root);
  MenuPage& menu = MenuScene::Build(scene, root, select.Object(), moreGames.Object());

  const std::vector<engine::SceneObject*> pages{&menu.Object(), &select.Object(), &moreGames.Object(),
                                                &kitchen.Object(), &playRoom.Object(), &safeRoom.Object(),
                                                &hall.Object(), &pantry.Object(), &digital.Object()};
  engine::SceneObject* start = &menu.Object();
  if (!options.startPage.empty()) {
    if (engine::SceneObject* named = FindPage(pages, options.startPage)) {
      start = named;
    } else {
      engine::Log::Error("No page is called '" + options.startPage + "'; starting on the menu");
    }
  }
  application.SetStartPage(*start);
  // The first page's pictures decode while the rest of the game starts.
  auto* firstPictures = start->GetComponent<tovrin::ResourcesLoaderSettingsBase>();
  if (auto* resources = scene.Service<engine::Resources>(); resources && firstPictures) {
    resources->PrefetchTextures(firstPictures->PathsToLoad());
  }

  root.SetActive(true);
  return root;
}

}  // namespace hickory
