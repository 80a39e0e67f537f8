/*
 * Builds the more-games panel and its item cards in code, with textures painted at run time
 * instead of taken from an atlas. Configure gives the application a template around BuildPanel,
 * which in turn hands the panel component an item template around BuildItem, the icon textures and
 * the row positions. Sizes are worked out from the screen height at the moment of building, so a
 * panel that already exists keeps the sizes of the screen it was built for. Without a Renderer
 * service the same objects are built, but the card has no texture and the icon list is empty.
 */
#include "hickory/Scene/MoreGamesTemplates.h"

#include <algorithm>
#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Toolkit/MoreGames/UIMoreGames.h"
#include "TovrinLib/Toolkit/MoreGames/UIMoreGamesHeader.h"
#include "TovrinLib/Toolkit/MoreGames/UIMoreGamesItem.h"
#include "engine/BoxCollider2D.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Scene/FrameArt.h"
#include "hickory/Scene/Painter.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/WidgetTouchArea.h"

namespace hickory {

namespace {

using engine::Scene;
using engine::SceneObject;

// Parts of the screen's height.
constexpr float kCardSize = 0.2f;
constexpr float kIconSize = 0.15f;
constexpr float kItemStep = 0.25f;
constexpr float kNameText = 0.03f;
constexpr float kHeaderText = 0.05f;
constexpr float kEmptyTextSize = 0.05f;
constexpr float kRelatedHeaderY = 0.34f;
constexpr float kRelatedRowY = 0.15f;
constexpr float kOtherHeaderY = -0.06f;
constexpr float kOtherRowY = -0.25f;
constexpr float kNameY = -0.125f;
// The bundle's card, from the screen's centre, as parts of its width and height.
constexpr float kBundleX = 0.4f;
constexpr float kBundleY = 0.36f;

constexpr int kIconPixels = 128;
constexpr int kCardPixels = 160;

// The name becomes the texture's name, so it must match the icon name used by the catalogs. The
// colour is used twice, for the tile and for the letter on its light disc.
struct IconLook {
  const char* name;
  engine::Color color;
  const char* initial;
};

constexpr IconLook kIcons[] = {
    {"hickory", frame_art::kOrange, "H"}, {"abacus", frame_art::kRed, "A"},  {"shapes", frame_art::kBlue, "S"},
    {"stars", frame_art::kDarkOrange, "C"}, {"colours", frame_art::kBalloonLine, "G"},
    {"notes", frame_art::kSlate, "N"},    {"omnikit", frame_art::kDarkBlue, "P"},
};

int Height(Scene& scene) { return scene.Platform().ScreenHeight(); }

// Turns a part of the screen height into whole pixels, cutting off the fraction: 0.03 of 480 is
// 14.4 and gives 14. The lower bound of 1 keeps a tiny screen from producing a size of zero.
int Pixels(Scene& scene, float part) { return std::max(1, static_cast<int>(Height(scene) * part)); }

// Here y is a part of the screen height, measured from the parent's origin. The position keeps its
// fraction, while the font size goes through Pixels and is whole.
toolkit::LabelWidget& Label(Scene& scene, SceneObject& parent, const std::string& name, float size, float y,
                            engine::Color color, int depth) {
  SceneObject& object = scene.CreateObject(name, &parent);
  object.SetLocalPosition({0.0f, y * Height(scene), 0.0f});
  auto& label = object.AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(frame_art::FontFile(scene));
  label.SetFontSize(Pixels(scene, size));
  label.SetColor(color);
  label.SetDepth(depth);
  return label;
}

// Paints a new texture on each call, so every item built has a card texture of its own. Returns
// null when the scene has no renderer.
std::shared_ptr<engine::Texture> Card(Scene& scene) {
  auto* renderer = scene.Service<engine::Renderer>();
  if (!renderer) return nullptr;
  engine::Image card(kCardPixels, kCardPixels);
  Painter(card).RoundedRect({4, 4}, {kCardPixels - 4.0f, kCardPixels - 4.0f}, 28, frame_art::kFace);
  return renderer->CreateTexture(std::move(card), "MoreGamesCard");
}

// Builds one card with an empty icon and an empty name; both are exposed through UIMoreGamesItem
// to be filled later. On a screen 720 high the card is 144 pixels across and the icon 108, and the
// name is centred 90 below the middle, under the card's lower edge at 72.
SceneObject& BuildItem(Scene& scene, SceneObject& parent) {
  SceneObject& root = scene.CreateObject(MoreGamesTemplates::kItem, &parent);
  auto& card = root.AddComponent<toolkit::TextureWidget>();
  card.SetMainTexture(Card(scene));
  card.SetDimensions(Pixels(scene, kCardSize), Pixels(scene, kCardSize));
  card.SetDepth(MoreGamesTemplates::kDepth + 1);
  root.AddComponent<engine::BoxCollider2D>();
  root.AddComponent<toolkit::WidgetTouchArea>();

  SceneObject& iconObject = scene.CreateObject("Icon", &root);
  auto& icon = iconObject.AddComponent<toolkit::TextureWidget>();
  icon.SetDimensions(Pixels(scene, kIconSize), Pixels(scene, kIconSize));
  icon.SetDepth(MoreGamesTemplates::kDepth + 2);

  auto& name = Label(scene, root, "Label", kNameText, kNameY, frame_art::kDarkBlue, MoreGamesTemplates::kDepth + 2);
  auto& item = root.AddComponent<tovrin::UIMoreGamesItem>();
  item.Icon = icon;
  item.Label = name;
  return root;
}

// The header component sits on the label's own object, so switching that object off hides the text
// with it.
tovrin::UIMoreGamesHeader& Header(Scene& scene, SceneObject& parent, const std::string& name, float y) {
  auto& label = Label(scene, parent, name, kHeaderText, y, frame_art::kDarkBlue, MoreGamesTemplates::kDepth + 1);
  auto& header = label.Object().AddComponent<tovrin::UIMoreGamesHeader>();
  header.Label = label;
  return header;
}

SceneObject& BuildPanel(Scene& scene, SceneObject& parent) {
  SceneObject& root = scene.CreateObject(MoreGamesTemplates::kPanel, &parent);
  root.AddComponent<toolkit::Panel>().SetDepth(MoreGamesTemplates::kDepth);
  auto& panel = root.AddComponent<tovrin::UIMoreGames>();
  // The panel gets a template for its items, not a finished card, so cards can be made once the
  // apps to list are known.
  panel.ItemPrefab = MoreGamesTemplates::Item();
  panel.Icons = MoreGamesTemplates::Icons(scene);
  panel.RelatedHeader = Header(scene, root, "RelatedHeader", kRelatedHeaderY);
  panel.OtherHeader = Header(scene, root, "OtherHeader", kOtherHeaderY);
  panel.ItemsList = scene.CreateObject("ItemsList", &root);
  // The step and row heights are handed over in pixels, unlike the constants. At a height of 720
  // the step is 180, which leaves 36 pixels between cards 144 wide.
  panel.ItemStep = static_cast<float>(Height(scene)) * kItemStep;
  panel.RelatedRowY = static_cast<float>(Height(scene)) * kRelatedRowY;
  panel.OtherRowY = static_cast<float>(Height(scene)) * kOtherRowY;

  // The bundle's card is an ordinary item built directly under the panel, so it needs a name of
  // its own and a position. Its x is a part of the width and its y a part of the height: 512 and
  // about 259 on a 1280 x 720 screen.
  SceneObject& bundle = BuildItem(scene, root);
  bundle.SetName("Bundle");
  bundle.SetLocalPosition({kBundleX * scene.Platform().ScreenWidth(), kBundleY * Height(scene), 0.0f});
  panel.OmnikitItem = bundle.GetComponent<tovrin::UIMoreGamesItem>();

  auto& empty = Label(scene, root, "EmptyState", kEmptyTextSize, 0.0f, frame_art::kDarkBlue, MoreGamesTemplates::kDepth + 1);
  empty.SetText(MoreGamesTemplates::kEmptyText);
  panel.EmptyState = empty.Object();
  panel.ReserveEventSystem = scene.CreateObject("ReserveEventSystem", &root);
  panel.ReserveEventSystem->SetActive(false);
  return root;
}

}  // namespace

// Only the name and the builder function are stored here; the panel's objects are created when the
// template runs BuildPanel with a scene and a parent.
engine::Template MoreGamesTemplates::Panel() { return engine::Template(kPanel, BuildPanel); }

engine::Template MoreGamesTemplates::Item() { return engine::Template(kItem, BuildItem); }

void MoreGamesTemplates::Configure(tovrin::EntryPointBase& application) { application.MoreGamesPrefab = Panel(); }

// Paints one tile for each entry of kIcons, in table order. An absent renderer gives an empty
// list, while an absent font only leaves the letters out, so callers must not count on a fixed
// number of icons.
std::vector<std::shared_ptr<engine::Texture>> MoreGamesTemplates::Icons(Scene& scene) {
  std::vector<std::shared_ptr<engine::Texture>> icons;
  auto* renderer = scene.Service<engine::Renderer>();
  if (!renderer) return icons;
  const auto font = frame_art::OpenFont(scene, kIconPixels / 2);
  for (const IconLook& look : kIcons) {
    engine::Image image(kIconPixels, kIconPixels);
    Painter painter(image);
    painter.RoundedRect({0, 0}, {kIconPixels, kIconPixels}, 24, look.color);
    // The disc has a radius of about 43.5 pixels around the tile's centre at 64, which leaves a
    // coloured border around the letter.
    painter.Circle({kIconPixels * 0.5f, kIconPixels * 0.5f}, kIconPixels * 0.34f, frame_art::kFace);
    if (font) painter.Text(*font, look.initial, {kIconPixels * 0.5f, kIconPixels * 0.5f}, look.color);
    icons.push_back(renderer->CreateTexture(std::move(image), look.name));
  }
  return icons;
}

}  // namespace hickory
