/*
 * Assembles the start page in an order that matters. MakePage runs first, because it creates the
 * page, gives the parts their atlas and returns the layout on which everything else is placed in
 * design pixels. The title, buttons and mouse follow, and a MenuPage component is added once they
 * exist, since it is handed references to them. Both navigation targets are taken by reference, so
 * those pages must have been created before this one.
 */
#include "hickory/Scene/MenuScene.h"

#include "TovrinLib/Core/NativePlugins/NativePluginFactory.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonLockable.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigateTo.h"
#include "engine/Scene.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/MenuPage.h"
#include "hickory/Scene/MouseTemplate.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"

namespace hickory {

namespace {

namespace layout {
constexpr engine::Vector2 kTitle{-180.0f, 480.0f};
constexpr engine::Vector2 kPlay{-180.0f, -20.0f};
constexpr engine::Vector2 kMusic{-880.0f, 630.0f};
constexpr engine::Vector2 kRateUs{-880.0f, -620.0f};
constexpr engine::Vector2 kExternalLink{-660.0f, -620.0f};
constexpr engine::Vector2 kMoreGames{880.0f, -620.0f};
constexpr engine::Vector2 kMouse{250.0f, -560.0f};
constexpr float kMouseScale = 0.8f;
constexpr int kArtDepth = 1;
constexpr int kButtonDepth = 2;
constexpr int kMouseDepth = 10;
}  // namespace layout

constexpr const char* kAtlas = "Atlases/Menu";

}  // namespace

MenuPage& MenuScene::Build(engine::Scene& scene, engine::SceneObject& application, engine::SceneObject& selectGamePage,
                           engine::SceneObject& moreGamesPage) {
  PageParts parts = PageParts::ForPage(scene, kAtlas);
  const PageParts::Page page = parts.MakePage(application, kName, "MenuBackground");
  engine::SceneObject& game = page.layout;

  parts.Sprite(game, "Title", "Title", layout::kTitle, layout::kArtDepth);

  auto& play = parts.Button<tovrin::UIButtonNavigateTo>(game, "PlayButton", "PlayButton", layout::kPlay,
                                                        layout::kButtonDepth);
  play.TargetPanel = selectGamePage;

  toolkit::SpriteWidget& music = parts.Sprite(game, "MusicButton", MenuPage::MusicOnSprite, layout::kMusic,
                                              layout::kButtonDepth);
  // The music button is a bare sprite with a touch area, without the pressed look that
  // parts.Button gives. The collider copies the widget's size at this moment, so the sprite must
  // be sized first.
  music.Object().AddComponent<engine::BoxCollider2D>().SetSize(music.LocalSize());

  // The grown-ups' buttons open only after the child lock's hold.
  auto& rate = parts.Button<tovrin::UIButtonLockable>(game, "RateUsButton", "RateUsButton", layout::kRateUs,
                                                      layout::kButtonDepth);
  rate.UseChildLock = true;
  auto& link = parts.Button<tovrin::UIButtonLockable>(game, "ExternalLinkButton", "ExternalLinkButton",
                                                      layout::kExternalLink, layout::kButtonDepth);
  link.UseChildLock = true;
  // The plugin is fetched when the click happens, not while the page is built. The rating button
  // gets no handler here and is only passed on to MenuPage.
  link.Click.Add([](tovrin::UIButtonSimpleBase&) { tovrin::NativePluginFactory().GetNativePlugin().ShowPublisherApps(); });

  auto& more = parts.Button<tovrin::UIButtonNavigateTo>(game, "MoreGamesButton", "MoreGamesButton", layout::kMoreGames,
                                                        layout::kButtonDepth);
  more.TargetPanel = moreGamesPage;

  engine::SceneObject& mouseSpot = parts.Object(game, "MouseSpot", layout::kMouse);
  // The scale sits on the parent, so the template's own offsets stay unscaled: an ear centred 555
  // above the mouse's root lands 444 above the spot, at y -560 + 444 = -116.
  mouseSpot.SetLocalScale({layout::kMouseScale, layout::kMouseScale, 1.0f});
  // The mouse's widgets take depths 11 to 20, in front of the buttons at 2.
  MouseTemplate::Build(scene, mouseSpot, layout::kMouseDepth);

  // The page object is still inactive here, so the fields are filled before it is first shown.
  MenuPage& menu = page.object.AddComponent<MenuPage>();
  menu.RateUsButtons.emplace_back(rate);
  menu.MoreGamesButton = more.Object();
  menu.MusicButton = music;
  menu.ExternalLinks.emplace_back(link.Object());
  return menu;
}

}  // namespace hickory
