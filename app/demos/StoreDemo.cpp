/*
 * Builds a start page with one button that leads to the more-games page, and queues a message for
 * the start. BuildStoreDemo reads the demo catalog first, then sets up StoreDemoApplication on an
 * inactive root, adds both pages and activates the root last. Greeting turns the built-in JSON
 * into a notification helper, which the application adds to its notices when FillNotifies runs.
 * The button's handler finds the navigation controller at the click and goes on through the
 * loading page.
 */
#include "app/demos/StoreDemo.h"

#include <memory>
#include <string>

#include "TovrinLib/Core/MoreGames/AppData.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Promotions/NewsHelper.h"
#include "TovrinLib/Core/Promotions/NotificationDocument.h"
#include "TovrinLib/Core/Promotions/TextNotification.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonSimpleBase.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/Pages/MoreGamesPage.h"
#include "hickory/Scene/FrameArt.h"
#include "hickory/Scene/FrameTemplates.h"
#include "hickory/Scene/MoreGamesScene.h"
#include "hickory/Scene/MoreGamesTemplates.h"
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

constexpr const char* kCatalog = "Demo/AppsData";
// Must stay valid for NotificationDocument::Parse: if that rejects the text, Greeting returns null
// and the demo starts without the message.
constexpr const char* kNotification = R"({"id":"store-demo","type":"news","data":{
  "title":"Hello, grown-ups!",
  "text":"Hickory has friends: see the maker's other games under More games. Hold OK to read more.",
  "ok_button":{"text":"OK","action":"https://example.org/hickory"},
  "cancel_button":{"text":"Later"}}})";

// Parts of the screen's height.
constexpr float kTitleText = 0.09f;
constexpr float kHintText = 0.04f;
constexpr float kTitleY = 0.3f;
constexpr float kHintY = 0.18f;
constexpr float kButtonText = 0.05f;
constexpr float kButtonWidth = 0.5f;
constexpr float kButtonHeight = 0.15f;
// The button's top edge is at -0.12 + 0.15 / 2 = -0.045, clear of the hint at 0.18.
constexpr float kButtonY = -0.12f;

// The game's application with the demo's message queued for the start.
class StoreDemoApplication : public Application {
 public:
  // Must be set before the root is activated, so that FillNotifies finds it; it may be null.
  std::shared_ptr<tovrin::NewsHelper> greeting;

 protected:
  void FillNotifies() override {
    // The base class fills in its notices first and the greeting joins them. Without a greeting or
    // a manager, the base's result stands.
    Application::FillNotifies();
    if (greeting && InitAppNotifyManager) InitAppNotifyManager->Notifies.push_back(greeting);
  }
};

std::shared_ptr<tovrin::NewsHelper> Greeting() {
  std::string error;
  const auto document = tovrin::NotificationDocument::Parse(kNotification, error);
  if (!document) return nullptr;
  auto helper = std::make_shared<tovrin::NewsHelper>();
  helper->Notification = std::make_shared<tovrin::TextNotification>(*document);
  // The notification is already in hand from the built-in text, so the helper is marked as
  // fetched.
  helper->IsFetched = true;
  helper->SetPriority(50);
  helper->SetStatus(tovrin::NotifyStatus::Required);
  return helper;
}

// Both y and size are parts of the screen's height: at 720 pixels the title sits 216 above the
// parent's origin, in a font of 64 (64.8 cut down).
void Text(Scene& scene, SceneObject& parent, const std::string& text, float y, float size, engine::Color color) {
  const float h = static_cast<float>(scene.Platform().ScreenHeight());
  SceneObject& object = scene.CreateObject("Caption", &parent);
  object.SetLocalPosition({0.0f, h * y, 0.0f});
  auto& label = object.AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(frame_art::FontFile(scene));
  label.SetFontSize(static_cast<int>(h * size));
  label.SetText(text);
  label.SetColor(color);
  label.SetDepth(1);
}

}  // namespace

void BuildStoreDemo(Scene& scene, bool showSplash) {
  toolkit::Root* ui = toolkit::Root::Find(scene);
  if (!ui) ui = &toolkit::Root::Create(scene);
  const float h = static_cast<float>(scene.Platform().ScreenHeight());

  // The demo's catalog stands in for the shipped one.
  if (auto* resources = scene.Service<engine::Resources>()) {
    // Read before the more-games page is built and the application starts. If the resource is
    // missing, the app data stays as it was.
    if (const auto catalog = resources->LoadText(kCatalog)) tovrin::AppData::ReadAddsData(catalog->Text());
  }

  SceneObject& root = scene.CreateObject("Application", &ui->Object());
  // Inactive while the settings, templates and pages are added, so that the application starts
  // with them in place.
  root.SetActive(false);
  auto& application = root.AddComponent<StoreDemoApplication>();
  application.ShowSplashScreen = showSplash;
  application.LoadType = tovrin::EntryPointBase::ResourcesLoadType::Bytes;
  application.ShortName = "hickory";
  application.BuildName = "desktop";
  application.ShowPromotion = true;
  application.Promos = {"abacus", "shapes"};
  application.greeting = Greeting();
  FrameTemplates::Configure(application);
  PopUpTemplates::Configure(application);
  MoreGamesTemplates::Configure(application);

  // Built under the same root and ahead of the button, whose handler needs a reference to it.
  MoreGamesPage& moreGames = MoreGamesScene::Build(scene, root);

  SceneObject& pageObject = scene.CreateObject("StorePage", &root);
  pageObject.AddComponent<toolkit::Panel>();
  auto& background = scene.CreateObject("Background", &pageObject).AddComponent<toolkit::TextureWidget>();
  if (auto* renderer = scene.Service<engine::Renderer>()) {
    background.SetMainTexture(
        renderer->CreateTexture(frame_art::Gradient(32, 32, frame_art::kCream, frame_art::kSky), "StoreBackground"));
  }
  background.SetDimensions(scene.Platform().ScreenWidth(), scene.Platform().ScreenHeight());
  background.Object().AddComponent<toolkit::Stretch>();
  Text(scene, pageObject, "The maker's side", kTitleY, kTitleText, frame_art::kDarkBlue);
  Text(scene, pageObject, "Escape here: the exit promotion", kHintY, kHintText, frame_art::kSlate);
  pageObject.AddComponent<tovrin::PageBase>();

  std::shared_ptr<const PopUpArt> art;
  PopUpArt::For(scene, art);
  SceneObject& button = PopUpTemplates::Button(scene, pageObject, "More games", "More games", PopUpArt::ButtonColor::Green,
                                               *art, static_cast<int>(h * kButtonText), 2);
  // On a screen 720 high the button is 360 by 108, with its centre 86.4 below the page's origin.
  button.SetLocalPosition({0.0f, h * kButtonY, 0.0f});
  button.GetComponent<toolkit::Widget>()->SetDimensions(static_cast<int>(h * kButtonWidth),
                                                        static_cast<int>(h * kButtonHeight));
  if (auto* clicks = button.GetComponent<tovrin::UIButtonSimpleBase>()) {
    const engine::Ref<MoreGamesPage> target(moreGames);
    clicks->Click.Add([target](tovrin::UIButtonSimpleBase&) {
      // Looked up at the click and not while building, when the application is still inactive. If
      // the controller or the page is gone, the click does nothing.
      auto* navigation = tovrin::EntryPointBase::NavigationController;
      if (navigation && target) navigation->NavitageTo(*target, tovrin::EntryPointBase::LoadPage::LoadingPage);
    });
  }

  application.SetStartPage(pageObject);
  root.SetActive(true);
}

}  // namespace hickory::app
