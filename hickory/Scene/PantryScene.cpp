/*
 * Assembles the pantry page as a tree of scene objects and hands the finished page component its
 * parts. The stand and the mouse go into the page's layout, while the home button hangs on the
 * page itself. Pictures come from three atlases: the pantry's own, the common one for the button
 * and the mouse's for the cheese. Places are filed in the stand's shelf lists as they are made,
 * and the page component is added last, when everything it refers to exists.
 */
#include "hickory/Scene/PantryScene.h"

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Toolkit/Layout/Scaler.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/Pantry/Cheese.h"
#include "hickory/Pages/Pantry/Stand.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Scene/MouseTemplate.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"
#include "hickory/TriggerReporter.h"

namespace hickory {

namespace {

namespace layout {
// Places are children of the stand, so moving it carries the shelves, shadows and pieces along.
constexpr engine::Vector2 kStand{420.0f, -40.0f};
// From the stand's centre.
constexpr float kPlacesX[PantryScene::kPlacesPerShelf] = {-392.0f, -196.0f, 0.0f, 196.0f, 392.0f};
// The pieces' bottom edges, shelf 1 to 4, and their shadows from there.
constexpr float kPlacesY[Stand::kShelfCount] = {296.5f, 2.0f, -286.5f, -575.0f};
constexpr float kShadowY[Stand::kShelfCount] = {14.0f, 20.0f, 20.0f, 20.0f};
constexpr engine::Vector2 kMouse{-600.0f, -700.0f};
// The mouse's body and head, in its own pixels from its feet.
constexpr engine::Vector2 kMouseTrigger{420.0f, 640.0f};
// With the size above, the area spans 210 to either side of the feet and from 10 to 650 above
// them.
constexpr engine::Vector2 kMouseTriggerCentre{0.0f, 330.0f};

// Higher depths draw in front: the stand, then the shadows, then the pieces on them, then the
// mouse.
constexpr int kStandDepth = 1;
constexpr int kShadowDepth = 2;
constexpr int kCheeseDepth = 3;
constexpr int kMouseDepth = 10;
constexpr int kButtonDepth = 2;
}  // namespace layout

constexpr const char* kAtlas = "Atlases/Pantry";

}  // namespace

PantryPage& PantryScene::Build(engine::Scene& scene, engine::SceneObject& application) {
  PageParts parts = PageParts::ForPage(scene, kAtlas);
  PageParts common(scene, SceneAtlases::Load(scene, PageParts::kCommonAtlas));
  const PageParts::Page page = parts.MakePage(application, kPageName, "PantryBackground");
  // The pieces are the mouse's own cheese, so a piece looks the same on the shelf and in its paws.
  PageParts pieces = parts.Sharing(SceneAtlases::kMouse);
  engine::SceneObject& game = page.layout;

  toolkit::SpriteWidget& standArt = parts.Sprite(game, "Stand", "Stand", layout::kStand, layout::kStandDepth);
  Stand& stand = standArt.Object().AddComponent<Stand>();
  // Indexed from 0 while the members count from 1, so shelves[1] is Shelf2, which holds kind 2.
  std::vector<engine::Ref<engine::SceneObject>>* shelves[] = {&stand.Shelf1, &stand.Shelf2, &stand.Shelf3,
                                                               &stand.Shelf4};
  for (int shelf = 0; shelf < Stand::kShelfCount; ++shelf) {
    const int kind = shelf + 1;
    for (int i = 0; i < kPlacesPerShelf; ++i) {
      // Shelf 2's third place is "Place2_3" at (0, 2) from the stand's centre, which is (420, -38)
      // in the layout.
      const std::string id = std::to_string(kind) + "_" + std::to_string(i + 1);
      engine::SceneObject& place =
          parts.Object(standArt.Object(), "Place" + id, {layout::kPlacesX[i], layout::kPlacesY[shelf]});
      toolkit::SpriteWidget& shadow =
          parts.Sprite(place, "Shadow", "CheeseShadow", {0.0f, layout::kShadowY[shelf]}, layout::kShadowDepth);

      toolkit::SpriteWidget& picture =
          pieces.Sprite(place, "Cheese", "cheese" + std::to_string(kind) + "_1", {}, layout::kCheeseDepth);
      // The piece stands on the middle of its bottom edge.
      picture.SetPivot(toolkit::Pivot::Bottom);
      auto& collider = picture.Object().AddComponent<engine::BoxCollider2D>();
      collider.SetSize(picture.LocalSize());
      // The object's origin is at the piece's foot, so the box moves up by half its height to
      // cover the picture: 50 for a piece 100 high.
      collider.SetOffset({0.0f, picture.LocalSize().y / 2.0f});
      Cheese& cheese = picture.Object().AddComponent<Cheese>();
      cheese.Kind = kind;
      cheese.Shadow = shadow;

      // Places start hidden but are still listed on their shelf.
      place.SetActive(false);
      shelves[shelf]->emplace_back(place);
    }
  }

  engine::SceneObject& mouseSpot = parts.Object(game, "MouseSpot", layout::kMouse);
  Mouse& mouse = MouseTemplate::Build(scene, mouseSpot, layout::kMouseDepth);
  auto& mouseArea = mouse.Object().AddComponent<engine::BoxCollider2D>();
  mouseArea.SetSize(layout::kMouseTrigger);
  mouseArea.SetOffset(layout::kMouseTriggerCentre);
  // A trigger reports overlaps without pushing the bodies that enter it.
  mouseArea.SetIsTrigger(true);
  mouse.Object().AddComponent<TriggerReporter>();

  // Placed on the page object, outside the layout that carries the Scaler.
  common.CornerButton<tovrin::UIButtonGoBack>(page.object, "HomeButton", PageParts::kHomeButton, layout::kButtonDepth);

  PantryPage& pantry = page.object.AddComponent<PantryPage>();
  pantry.Stand = stand;
  pantry.GameLayout = game.GetComponent<tovrin::Scaler>();
  pantry.MouseBig = mouse;
  return pantry;
}

}  // namespace hickory
