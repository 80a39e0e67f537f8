/*
 * Builds one page with four buttons, each tied to a function that opens a pop-up on that page. The
 * four opening functions share one Demo, held by a shared pointer in each click handler, so it
 * outlives the builder. Each asks the page for its pop-up, sets it up and hands the buttons to
 * CloseOnClick, which sends their clicks to the navigation controller's GoBack. The input pop-up
 * also writes the typed name into the page's greeting label.
 */
#include "app/demos/PopUpsDemo.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonSimpleBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "TovrinLib/Toolkit/Popup/TextPopUp.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/Scene/FrameArt.h"
#include "hickory/Scene/FrameTemplates.h"
#include "hickory/Scene/Painter.h"
#include "hickory/Scene/PopUpArt.h"
#include "hickory/Scene/PopUpTemplates.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/Stretch.h"
#include "toolkit/TextureWidget.h"

namespace hickory::app {

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::Vector2;
using Color = PopUpArt::ButtonColor;

// Layout, as parts of the screen's shorter side, so that it fits either way up.
constexpr float kTitleText = 0.10f;
constexpr float kHintText = 0.045f;
constexpr float kButtonText = 0.05f;
constexpr float kTitleY = 0.36f;
constexpr float kHintY = 0.25f;
constexpr float kGreetingY = -0.38f;
constexpr Vector2 kButtonSize{0.44f, 0.15f};
// Half the distance between button centres: columns lie 0.5 apart, which at a width of 0.44 leaves
// a gap of 0.06, and rows lie 0.32 apart.
constexpr Vector2 kButtonStep{0.25f, 0.16f};
constexpr float kButtonsY = -0.1f;

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;
constexpr int kPictureClock = 300;
constexpr int kPictureTextPixels = 40;
// Puts the caption at 480 * 0.7 = 336, below a clock 300 pixels tall that starts at row 24 and
// above the plain fifth that starts at row 384.
constexpr float kPictureTextY = 0.7f;

constexpr const char* kTextMessage =
    "Hickory the mouse has hidden a piece of cheese somewhere in the house. Shall we look for it together?";

// A sky-blue card with a clock at ten past ten; its lower fifth is left
// plain for the buttons that lie over it.
engine::Image SamplePicture(Scene& scene) {
  engine::Image picture = frame_art::Gradient(kPictureWidth, kPictureHeight, frame_art::kSky, frame_art::kCream);
  const auto numerals = frame_art::OpenFont(scene, kPictureTextPixels);
  const engine::Image clock = frame_art::ClockFace(kPictureClock, numerals.get());
  const int left = (kPictureWidth - kPictureClock) / 2;
  const int top = 24;
  for (int y = 0; y < clock.Height(); ++y) {
    for (int x = 0; x < clock.Width(); ++x) {
      const engine::Color c = clock.PixelAt(x, y);
      // Fully transparent clock pixels leave the gradient as it is. On soft edges Lerp moves by
      // the clock's alpha: 0.25 keeps three quarters of the gradient and takes a quarter of the
      // clock's colour. That colour goes in with alpha 1, so the edges do not make the picture
      // see-through.
      if (c.a <= 0.0f) continue;
      picture.SetPixel(left + x, top + y, engine::Color::Lerp(picture.PixelAt(left + x, top + y), {c.r, c.g, c.b, 1.0f}, c.a));
    }
  }
  if (numerals) {
    Painter(picture).Text(*numerals, "It is ten past ten!", {kPictureWidth / 2.0f, kPictureHeight * kPictureTextY},
                          frame_art::kDarkBlue);
  }
  return picture;
}

float ShorterSide(Scene& scene) {
  const engine::Platform& platform = scene.Platform();
  return static_cast<float>(std::min(platform.ScreenWidth(), platform.ScreenHeight()));
}

// Both y and size are parts of ShorterSide: at 768 pixels the title sits 76.8 * 3.6 = 276.48 above
// the parent's origin, in a font of 76. The label is returned because the greeting changes its
// text later.
toolkit::LabelWidget& Text(Scene& scene, SceneObject& parent, const std::string& text, float y, float size,
                           engine::Color color) {
  const float h = ShorterSide(scene);
  SceneObject& object = scene.CreateObject("Caption", &parent);
  object.SetLocalPosition({0.0f, h * y, 0.0f});
  auto& label = object.AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(frame_art::FontFile(scene));
  label.SetFontSize(static_cast<int>(h * size));
  label.SetText(text);
  label.SetColor(color);
  label.SetDepth(1);
  return label;
}

// Adds an action beside those the button already has, so one button can take several, as OK in the
// input pop-up does. An empty reference, or an object without a UIButtonSimpleBase, is skipped, so
// callers may pass buttons that a pop-up lacks.
void OnClick(const engine::Ref<SceneObject>& button, std::function<void()> action) {
  SceneObject* object = button.Get();
  auto* clicks = object ? object->GetComponent<tovrin::UIButtonSimpleBase>() : nullptr;
  if (clicks) clicks->Click.Add([action = std::move(action)](tovrin::UIButtonSimpleBase&) { action(); });
}

// A pop-up is closed by going back: that closes the newest one.
void CloseOnClick(const std::vector<engine::Ref<SceneObject>>& buttons) {
  for (const auto& button : buttons) {
    OnClick(button, [] {
      // Looked up at each click and not kept; while there is no controller, the click does
      // nothing.
      if (auto* navigation = tovrin::EntryPointBase::NavigationController) navigation->GoBack();
    });
  }
}

// The free picture pop-up keeps its buttons as components, while CloseOnClick takes objects. Null
// becomes an empty reference, which OnClick skips.
engine::Ref<SceneObject> ObjectOf(tovrin::UIButtonSimpleBase* button) {
  return button ? engine::Ref<SceneObject>(button->Object()) : nullptr;
}

// What the opening functions need after the builder has returned. The scene and page are held by
// reference, so both must outlive the click handlers. The picture stays null without a renderer,
// and freePicture gets its template from the initializer here, as the builder passes only the
// first three members.
struct Demo {
  Scene& scene;
  tovrin::PageBase& page;
  std::shared_ptr<engine::Texture> picture;
  engine::Template freePicture = PopUpTemplates::SimpleImagePopUp();
  engine::Ref<toolkit::LabelWidget> greeting;
};

// Each new pop-up draws above the ones already open.
int NextDepth(Scene& scene) { return toolkit::Panel::NextFreeDepth(scene); }

void OpenText(Demo& demo) {
  tovrin::TextPopUpBase* popUp = demo.page.CreatePopUp();
  if (!popUp) return;
  popUp->SetDepth(NextDepth(demo.scene));
  popUp->SetTitle("Hello!");
  popUp->SetMessage(kTextMessage);
  popUp->SetButtonsCount(3, true);
  popUp->SetOkButtonLable("Let's go!");
  popUp->SetCancelButtonLable("No");
  if (auto* text = dynamic_cast<tovrin::TextPopUp*>(popUp)) text->SetCrossCancelVisible(true);
  CloseOnClick({popUp->OkButton, popUp->CancelButton, popUp->LaterButton, popUp->CrossCancel});
}

void OpenPicture(Demo& demo) {
  tovrin::ImagePopUpBase* popUp = demo.page.CreateImagePopUp();
  if (!popUp) return;
  popUp->ShowCloseButton = true;
  popUp->Init(demo.picture);
  CloseOnClick({popUp->YesButton, popUp->CancelButton, popUp->LaterButton, popUp->CloseButton});
}

void OpenInput(Demo& demo) {
  tovrin::InputPopUpBase* popUp = demo.page.CreateInputPopUp();
  if (!popUp) return;
  popUp->SetDepth(NextDepth(demo.scene));
  popUp->BlockOkButtonIfEmpty = true;
  popUp->SetPlaceholder("Your name");
  // Both references are checked at the click, so a pop-up or label that is gone leaves the
  // greeting as it was. This handler is added ahead of the closing one, because the name must be
  // read while the pop-up still exists.
  const engine::Ref<tovrin::InputPopUpBase> asked(popUp);
  OnClick(popUp->OkButton, [asked, greeting = demo.greeting] {
    if (asked && greeting) greeting->SetText("Hello, " + asked->InputText() + "!");
  });
  CloseOnClick({popUp->OkButton, popUp->CancelButton, popUp->CrossCancel});
}

void OpenFreePicture(Demo& demo) {
  tovrin::SimpleImagePopUpBase* popUp = demo.page.CreateSimpleImagePopUp(demo.freePicture);
  if (!popUp) return;
  if (auto* panel = popUp->Object().GetComponent<toolkit::Panel>()) panel->SetDepth(NextDepth(demo.scene));
  CloseOnClick({ObjectOf(popUp->YesButton.Get()), ObjectOf(popUp->LaterButton.Get()), ObjectOf(popUp->CancelButton.Get()),
                ObjectOf(popUp->CancelCrossButton.Get())});
}

}  // namespace

void BuildPopUpsDemo(Scene& scene, bool showSplash) {
  toolkit::Root* ui = toolkit::Root::Find(scene);
  if (!ui) ui = &toolkit::Root::Create(scene);
  const float h = ShorterSide(scene);

  SceneObject& root = scene.CreateObject("Application", &ui->Object());
  // Kept inactive until the templates, the page and the start page are in place, so that the
  // application does not start half set up.
  root.SetActive(false);
  auto& application = root.AddComponent<hickory::Application>();
  application.ShowSplashScreen = showSplash;
  FrameTemplates::Configure(application);
  PopUpTemplates::Configure(application);

  SceneObject& pageObject = scene.CreateObject("Pop-ups", &root);
  pageObject.AddComponent<toolkit::Panel>();
  auto& background = scene.CreateObject("Background", &pageObject).AddComponent<toolkit::TextureWidget>();
  auto* renderer = scene.Service<engine::Renderer>();
  if (renderer) {
    background.SetMainTexture(
        renderer->CreateTexture(frame_art::Gradient(32, 32, frame_art::kCream, frame_art::kSky), "PopUpsBackground"));
  }
  background.SetDimensions(scene.Platform().ScreenWidth(), scene.Platform().ScreenHeight());
  background.Object().AddComponent<toolkit::Stretch>();
  Text(scene, pageObject, "Pop-ups", kTitleY, kTitleText, frame_art::kDarkBlue);
  Text(scene, pageObject, "Open one, then close it", kHintY, kHintText, frame_art::kSlate);
  auto& greeting = Text(scene, pageObject, "", kGreetingY, kHintText, frame_art::kDarkBlue);
  auto& page = pageObject.AddComponent<tovrin::PageBase>();

  auto demo = std::make_shared<Demo>(Demo{scene, page, nullptr});
  demo->greeting = greeting;
  if (renderer) demo->picture = renderer->CreateTexture(SamplePicture(scene), "PopUpsPicture");

  std::shared_ptr<const PopUpArt> art;
  PopUpArt::For(scene, art);
  // The column and row are given as -1 or 1 and turned into a position in the loop. At a shorter
  // side of 768, "Text" lands at x = -0.25 * 768 = -192 and y = (0.16 - 0.1) * 768 = 46.08, and
  // the lower row at y = -199.68.
  const struct {
    const char* name;
    Color color;
    Vector2 at;
    void (*open)(Demo&);
  } buttons[] = {{"Text", Color::Green, {-1, 1}, OpenText},
                 {"Picture", Color::Orange, {1, 1}, OpenPicture},
                 {"Input", Color::Blue, {-1, -1}, OpenInput},
                 {"Free picture", Color::Red, {1, -1}, OpenFreePicture}};
  for (const auto& button : buttons) {
    SceneObject& object = PopUpTemplates::Button(scene, pageObject, button.name, button.name, button.color, *art,
                                                 static_cast<int>(h * kButtonText), 2);
    object.SetLocalPosition({button.at.x * kButtonStep.x * h, (button.at.y * kButtonStep.y + kButtonsY) * h, 0.0f});
    object.GetComponent<toolkit::Widget>()->SetDimensions(static_cast<int>(h * kButtonSize.x),
                                                           static_cast<int>(h * kButtonSize.y));
    // Captures the shared Demo and the function pointer by value, since the table and the local
    // pointer end with this function.
    OnClick(engine::Ref<SceneObject>(object), [demo, open = button.open] { open(*demo); });
  }

  application.SetStartPage(pageObject);
  root.SetActive(true);
}

}  // namespace hickory::app
