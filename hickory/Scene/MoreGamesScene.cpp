/*
 * Creates the more-games page with only its background, a back button and the MoreGamesPage
 * component, and returns that component.
 */
#include "hickory/Scene/MoreGamesScene.h"

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"
#include "engine/Scene.h"
#include "hickory/Pages/MoreGamesPage.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"

namespace hickory {

namespace {

constexpr const char* kAtlas = "Atlases/Moregames";
constexpr int kButtonDepth = 2;

}  // namespace

MoreGamesPage& MoreGamesScene::Build(engine::Scene& scene, engine::SceneObject& application) {
  PageParts parts = PageParts::ForPage(scene, kAtlas);
  const PageParts::Page page = parts.MakePage(application, kName, "MoreGamesBackground");
  // The button hangs on the page object rather than on the scaled layout, because CornerButton
  // measures its place in screen pixels.
  auto& back = parts.CornerButton<tovrin::UIButtonGoBack>(page.object, "BackButton", "BackButton", kButtonDepth);
  // The panel's pages come and go through the loading screen.
  back.LoadTypyDefault = false;
  back.LoadTypy = tovrin::EntryPointBase::LoadPage::LoadingPage;
  return page.object.AddComponent<MoreGamesPage>();
}

}  // namespace hickory
