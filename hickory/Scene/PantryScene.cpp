#include "hickory/Scene/PantryScene.h"

#include <memory>

#include "TovrinLib/Toolkit/Layout/UICornerLayout.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoHome.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"
#include "engine/BoxCollider2D.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Scene/FrameArt.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Stretch.h"
#include "toolkit/TextureWidget.h"

namespace hickory {

namespace {

constexpr std::string_view kCommonAtlas = "Atlases/Common";
constexpr int kGradientSize = 32;
// Parts of the screen's height.
constexpr float kTitleSize = 0.12f;
constexpr engine::Vector2 kHomeButtonSize{60.0f, 60.0f};
const engine::Color kWallBottom = engine::Color::FromBytes(246, 222, 180);

}  // namespace

PantryPage& PantryScene::Build(engine::Scene& scene, engine::SceneObject& application) {
  engine::SceneObject& pageObject = scene.CreateObject(kPageName, &application);
  pageObject.SetActive(false);
  pageObject.AddComponent<toolkit::Panel>();
  auto& page = pageObject.AddComponent<PantryPage>();

  const engine::Platform& platform = scene.Platform();
  auto& wall = scene.CreateObject("Background", &pageObject).AddComponent<toolkit::TextureWidget>();
  if (auto* renderer = scene.Service<engine::Renderer>()) {
    wall.SetMainTexture(renderer->CreateTexture(
        frame_art::Gradient(kGradientSize, kGradientSize, frame_art::kCream, kWallBottom), "PantryWall"));
  }
  wall.SetDimensions(platform.ScreenWidth(), platform.ScreenHeight());
  wall.Object().AddComponent<toolkit::Stretch>();

  auto& title = scene.CreateObject("Title", &pageObject).AddComponent<toolkit::LabelWidget>();
  title.SetFontFile(frame_art::FontFile(scene));
  title.SetFontSize(static_cast<int>(static_cast<float>(platform.ScreenHeight()) * kTitleSize));
  title.SetText("Pantry");
  title.SetColor(frame_art::kDarkOrange);
  title.SetDepth(1);

  const std::shared_ptr<toolkit::Atlas> common = SceneAtlases::Load(scene, kCommonAtlas);
  engine::SceneObject& home = scene.CreateObject("HomeButton", &pageObject);
  auto& face = home.AddComponent<toolkit::SpriteWidget>();
  face.SetAtlas(common);
  face.SetSpriteName("HomeButton");
  face.SetDepth(2);
  home.AddComponent<engine::BoxCollider2D>();
  auto& look = home.AddComponent<tovrin::UIImageButtonSimple>();
  look.Atlas = common;
  look.TargetUiSprite = face;
  look.NormalSpriteName = "HomeButton";
  look.PressedSpriteName = "HomeButton_Pressed";
  auto& corner = home.AddComponent<tovrin::UICornerLayout>();
  corner.PositionLayout = tovrin::Position::LeftTop;
  corner.DefaultSize = kHomeButtonSize;
  corner.ColliderExtensionMode = tovrin::BoxColliderExtension::FillCorner;
  home.AddComponent<tovrin::UIButtonGoHome>();
  return page;
}

}  // namespace hickory
