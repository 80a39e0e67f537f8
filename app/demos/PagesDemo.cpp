/*
 * Builds a three-page application that shows the ways of moving between pages: sliding, a loading
 * page, going back, going home and locked buttons. BuildPagesDemo paints the shared button faces,
 * creates an inactive application object, fills it with pages through MakePage and with buttons
 * through MakeButton, then names the start page and activates it. All sizes come from the screen's
 * height, measured once at the start, and horizontal placement near the edges uses its width as
 * well. Nothing here runs per frame; after activation the page and button components take over.
 */
#include "app/demos/PagesDemo.h"

#include <memory>
#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoHome.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonNavigateTo.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/BoxCollider2D.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/Scene/FrameArt.h"
#include "hickory/Scene/FrameTemplates.h"
#include "hickory/Scene/Painter.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/Stretch.h"
#include "toolkit/TextureWidget.h"

namespace hickory::app {

namespace {

using engine::Color;
using engine::Scene;
using engine::SceneObject;
using engine::Vector2;
using LoadPage = tovrin::EntryPointBase::LoadPage;

// Layout, as parts of the screen's height.
constexpr float kButtonWidth = 0.36f;
// Sizes are multiplied by the screen's height, widths included, so buttons keep their proportions
// on any aspect ratio.
constexpr float kButtonHeight = 0.13f;
constexpr float kCornerButtonWidth = 0.26f;
constexpr float kButtonText = 0.055f;
constexpr float kTitleText = 0.10f;
constexpr float kHintText = 0.045f;
constexpr float kTitleY = 0.34f;
constexpr float kHintY = 0.22f;
// The gap between a corner button's outer edges and the screen's edges, not the distance to its
// centre.
constexpr float kCornerInset = 0.09f;

// Has the proportions of kButtonWidth to kButtonHeight, so the face is not distorted; on a screen
// 1000 pixels high it is drawn one to one. Corner buttons are narrower and squeeze the same art
// sideways.
constexpr int kButtonArtWidth = 360;
constexpr int kButtonArtHeight = 130;

const Color kGreen = Color::FromBytes(92, 184, 92);
const Color kOrange = Color::FromBytes(247, 165, 49);
const Color kPurple = Color::FromBytes(142, 110, 208);
const Color kBlue = Color::FromBytes(47, 111, 214);

// Scales the colour channels by 0.7 and leaves the alpha as it is, so a translucent colour stays
// equally translucent.
Color Darker(Color c) { return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a}; }

std::shared_ptr<engine::Texture> Texture(Scene& scene, const engine::Image& image, const std::string& name) {
  auto* renderer = scene.Service<engine::Renderer>();
  // Without a Renderer service the texture is null, and the widgets are given that null.
  return renderer ? renderer->CreateTexture(image, name) : nullptr;
}

// A rounded button face with a soft outline of its own hue.
std::shared_ptr<engine::Texture> ButtonFace(Scene& scene, Color color) {
  engine::Image image(kButtonArtWidth, kButtonArtHeight);
  Painter paint(image);
  const float w = kButtonArtWidth, h = kButtonArtHeight;
  // Painted from back to front: shadow, darker rim, coloured face, then a pale gloss over the
  // upper part. The order matters, since each shape covers part of the one before. The face lies 5
  // pixels inside the rim with a radius of 35 instead of 40, which keeps the rim equally wide
  // round the corners.
  paint.RoundedRect({4, 8}, {w - 4, h - 2}, 40, {0.1f, 0.15f, 0.3f, 0.2f});
  paint.RoundedRect({2, 2}, {w - 2, h - 8}, 40, Darker(color));
  paint.RoundedRect({7, 7}, {w - 7, h - 13}, 35, color);
  paint.RoundedRect({20, 14}, {w - 20, h * 0.42f}, 22, {1, 1, 1, 0.25f});
  return Texture(scene, image, "DemoButton");
}

// What the helpers below share: the scene, the screen's height in pixels, and one texture per
// colour, so that buttons of a colour use the same picture.
struct Demo {
  Scene& scene;
  float h;
  std::shared_ptr<engine::Texture> green, orange, purple, blue;
};

toolkit::LabelWidget& Text(Demo& demo, SceneObject& parent, const std::string& text, Vector2 at, float size,
                           Color color, int depth) {
  SceneObject& object = demo.scene.CreateObject("Text", &parent);
  object.SetLocalPosition({at.x, at.y, 0});
  auto& label = object.AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(frame_art::FontFile(demo.scene));
  // The cast drops the fraction: at a height of 720, a size of 0.055 gives 39.6 and so a font size
  // of 39.
  label.SetFontSize(static_cast<int>(demo.h * size));
  label.SetText(text);
  label.SetColor(color);
  label.SetDepth(depth);
  return label;
}

// A button face with its caption and touch area; `T` says what it does.
template <typename T>
T& MakeButton(Demo& demo, SceneObject& page, const std::string& name, const std::string& caption, Vector2 at,
              const std::shared_ptr<engine::Texture>& face, float width = kButtonWidth) {
  SceneObject& object = demo.scene.CreateObject(name, &page);
  object.SetLocalPosition({at.x, at.y, 0});
  // Whole pixels are worked out once and used for both picture and collider, so the touch area
  // matches what is seen: 259 by 93 at a height of 720.
  const int w = static_cast<int>(demo.h * width);
  const int hgt = static_cast<int>(demo.h * kButtonHeight);
  auto& widget = object.AddComponent<toolkit::TextureWidget>();
  widget.SetMainTexture(face);
  widget.SetDimensions(w, hgt);
  widget.SetDepth(2);
  object.AddComponent<engine::BoxCollider2D>().SetSize({static_cast<float>(w), static_cast<float>(hgt)});
  // The caption is a child of the button, so its position is relative to the button's centre;
  // depth 3 puts it over the face at 2.
  Text(demo, object, caption, {0, demo.h * 0.008f}, kButtonText, Color::White(), 3);
  return object.AddComponent<T>();
}

tovrin::PageBase& MakePage(Demo& demo, SceneObject& application, const std::string& name, const std::string& title,
                           const std::string& hint, Color top, Color bottom) {
  SceneObject& object = demo.scene.CreateObject(name, &application);
  object.AddComponent<toolkit::Panel>();
  auto& background = demo.scene.CreateObject("Background", &object).AddComponent<toolkit::TextureWidget>();
  // A 32 by 32 gradient is enough, as the widget enlarges it to the screen's size.
  background.SetMainTexture(Texture(demo.scene, frame_art::Gradient(32, 32, top, bottom), name + "Background"));
  background.SetDimensions(demo.scene.Platform().ScreenWidth(), demo.scene.Platform().ScreenHeight());
  background.Object().AddComponent<toolkit::Stretch>();
  // Title and hint are at depth 1, over the background and below button faces and captions, so an
  // overlapping button stays readable.
  Text(demo, object, title, {0, demo.h * kTitleY}, kTitleText, frame_art::kDarkBlue, 1);
  Text(demo, object, hint, {0, demo.h * kHintY}, kHintText, frame_art::kSlate, 1);
  return object.AddComponent<tovrin::PageBase>();
}

template <typename T>
T& Locked(T& button) {
  // Returns the same button, so the call can be wrapped round MakeButton and passed straight on to
  // next.
  button.UseChildLock = true;
  return button;
}

}  // namespace

void BuildPagesDemo(Scene& scene, bool showSplash) {
  // Uses a toolkit root that is already in the scene and creates one only if there is none, so the
  // demo can join an existing setup.
  toolkit::Root* ui = toolkit::Root::Find(scene);
  if (!ui) ui = &toolkit::Root::Create(scene);
  const float h = static_cast<float>(scene.Platform().ScreenHeight());
  const float w = static_cast<float>(scene.Platform().ScreenWidth());
  Demo demo{scene, h, ButtonFace(scene, kGreen), ButtonFace(scene, kOrange), ButtonFace(scene, kPurple),
            ButtonFace(scene, kBlue)};

  SceneObject& root = scene.CreateObject("Application", &ui->Object());
  // Stays inactive while pages and buttons are added. Button targets and settings are assigned
  // after AddComponent, so activating earlier would expose components that are only half set up.
  root.SetActive(false);
  auto& application = root.AddComponent<hickory::Application>();
  application.ShowSplashScreen = showSplash;
  FrameTemplates::Configure(application);

  tovrin::PageBase& first = MakePage(demo, root, "Page 1", "Page 1", "Slide on, or hold the locked button",
                                     frame_art::kCream, Color::FromBytes(214, 240, 200));
  tovrin::PageBase& second = MakePage(demo, root, "Page 2", "Page 2", "Any corner opens page 3 after a 2 s hold",
                                      Color::FromBytes(255, 236, 214), frame_art::kCream);
  tovrin::PageBase& third = MakePage(demo, root, "Page 3", "Page 3", "Back, or all the way home",
                                     Color::FromBytes(232, 224, 255), frame_art::kSky);

  // Sets the target together with an explicit way of loading, and switches LoadTypyDefault off for
  // it. The pages are created before any button, so a button can point forwards as well as back.
  auto next = [](tovrin::UIButtonNavigateTo& button, tovrin::PageBase& target, LoadPage how) {
    button.TargetPanel = target.Object();
    button.LoadTypyDefault = false;
    button.LoadTypy = how;
  };

  // Page 1: on by sliding, or to the last page through a grown-up's hold.
  next(MakeButton<tovrin::UIButtonNavigateTo>(demo, first.Object(), "Next", "Next", {0, 0}, demo.green), second,
       LoadPage::Scrolling);
  next(Locked(MakeButton<tovrin::UIButtonNavigateTo>(demo, first.Object(), "Grown-ups", "Grown-ups",
                                                     {w * 0.25f, -h * 0.28f}, demo.purple)),
       third, LoadPage::LoadingPage);

  // Page 2: back, on through the loading screen, and a locked button in each corner.
  MakeButton<tovrin::UIButtonGoBack>(demo, second.Object(), "Back", "Back", {-h * 0.22f, 0}, demo.blue).LoadTypyDefault =
      true;
  // Centres at 0.22 of the height on either side, with buttons 0.36 wide, leave a gap of 0.08
  // between Back and Load; wider buttons would soon overlap.
  next(MakeButton<tovrin::UIButtonNavigateTo>(demo, second.Object(), "Next", "Load", {h * 0.22f, 0}, demo.green),
       third, LoadPage::LoadingPage);
  // Finds the centre of a corner button from the half screen, less the inset and half the button.
  // At 1280 by 720 this is 640 - 720 * 0.22 = 481.6 across and 360 - 720 * 0.155 = 248.4 up; the
  // signs in the table mirror it into the four corners.
  const float cx = w / 2.0f - h * (kCornerInset + kCornerButtonWidth / 2.0f);
  const float cy = h / 2.0f - h * (kCornerInset + kButtonHeight / 2.0f);
  const struct {
    const char* name;
    Vector2 at;
  } corners[] = {{"Hold LeftTop", {-cx, cy}}, {"Hold RightTop", {cx, cy}}, {"Hold LeftBottom", {-cx, -cy}},
                 {"Hold RightBottom", {cx, -cy}}};
  for (const auto& corner : corners) {
    // Each corner gets its own object name but the same caption, and the narrower width that cx
    // was worked out with; the two must change together.
    next(Locked(MakeButton<tovrin::UIButtonNavigateTo>(demo, second.Object(), corner.name, "Hold", corner.at,
                                                       demo.orange, kCornerButtonWidth)),
         third, LoadPage::LoadingPage);
  }

  // Page 3: back the way we came, or home.
  MakeButton<tovrin::UIButtonGoBack>(demo, third.Object(), "Back", "Back", {-h * 0.22f, 0}, demo.blue);
  MakeButton<tovrin::UIButtonGoHome>(demo, third.Object(), "Home", "Home", {h * 0.22f, 0}, demo.purple);

  // The start page is named before the root is activated, so the application already has it when
  // it comes alive.
  application.SetStartPage(first.Object());
  root.SetActive(true);
}

}  // namespace hickory::app
