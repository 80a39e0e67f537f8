/*
 * Lays out the game selection page from its own atlas, with the corner button taken from the
 * common one. Each room slot becomes either a button that leads to the given page or a plain
 * disabled picture, and the pantry button is added when its page is given. The pages passed in
 * become navigation targets, so they have to exist before Build is called.
 */
#include "hickory/Scene/SelectGameScene.h"

#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigateTo.h"
#include "engine/Scene.h"
#include "hickory/Pages/SelectGamePage.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"

namespace hickory {

namespace {

namespace layout {
constexpr float kRoomsY = 180.0f;
// One x per room, 460 apart and symmetric about the centre. This array, kRoomSprites and Rooms
// share one index, so their order must change together.
constexpr float kRoomsX[] = {-690.0f, -230.0f, 230.0f, 690.0f};
constexpr engine::Vector2 kPantry{0.0f, -430.0f};
constexpr int kButtonDepth = 2;
}  // namespace layout

constexpr const char* kAtlas = "Atlases/Selection";
constexpr const char* kRoomSprites[] = {"KitchenButton", "PlayRoomButton", "SafeRoomButton", "HallButton"};
constexpr const char* kDisabledSuffix = "_Disabled";

}  // namespace

SelectGamePage& SelectGameScene::Build(engine::Scene& scene, engine::SceneObject& application, const Rooms& rooms,
                                       engine::SceneObject* pantryPage) {
  PageParts parts = PageParts::ForPage(scene, kAtlas);
  PageParts common(scene, SceneAtlases::Load(scene, PageParts::kCommonAtlas));
  const PageParts::Page page = parts.MakePage(application, kName, "SelectionBackground");
  engine::SceneObject& game = page.layout;

  for (std::size_t i = 0; i < rooms.size(); ++i) {
    // The sprite's name also names the object. With rooms[2] null, "SafeRoomButton" is placed at
    // (230, 180) showing "SafeRoomButton_Disabled", so the atlas needs both pictures for a room
    // that may be absent.
    const std::string sprite = kRoomSprites[i];
    const engine::Vector2 at{layout::kRoomsX[i], layout::kRoomsY};
    if (rooms[i]) {
      parts.Button<tovrin::UIButtonNavigateTo>(game, sprite, sprite, at, layout::kButtonDepth).TargetPanel = *rooms[i];
    } else {
      // No touch area: a room that is not built yet cannot be entered.
      parts.Sprite(game, sprite, sprite + kDisabledSuffix, at, layout::kButtonDepth);
    }
  }


  // Attached to the page object rather than the layout, and it goes back instead of to a fixed
  // page.
  common.CornerButton<tovrin::UIButtonGoBack>(page.object, "HomeButton", PageParts::kHomeButton, layout::kButtonDepth);

  SelectGamePage& select = page.object.AddComponent<SelectGamePage>();
  if (pantryPage) {
    auto& pantry = parts.Button<tovrin::UIButtonNavigateTo>(game, "PantryButton", "PantryButton", layout::kPantry,
                                                            layout::kButtonDepth);
    pantry.TargetPanel = *pantryPage;
    // Without a pantry page nothing is added to PantryButtons here.
    select.PantryButtons.emplace_back(pantry.Object());
  }
  return select;
}

}  // namespace hickory
