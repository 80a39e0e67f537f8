/*
 * Supplies the application frame's three templates: the splash screen, the loading screen and the
 * child-lock banner. Each template holds a function that builds its objects under a given parent,
 * adds the page or banner component last and returns the root. Pictures are drawn when first
 * needed and kept in an ArtCache that the function shares through a pointer, so later instances
 * reuse them. Each cache has to pass through Fresh before use, since its textures belong to one
 * renderer. Configure hands the templates to the application and lets the two screens share one
 * clock picture.
 */
#include "hickory/Scene/FrameTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Loading/LoadingPageSplashScreen.h"
#include "TovrinLib/Toolkit/ChildLock/UIChildLockBannerBalloon.h"
#include "TovrinLib/Toolkit/SplashScreen/SplashScreenPage.h"
#include "engine/BoxCollider2D.h"
#include "engine/Font.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Scene/CodeAtlas.h"
#include "hickory/Scene/FrameArt.h"
#include "toolkit/Atlas.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Stretch.h"
#include "toolkit/TextureWidget.h"

namespace hickory {

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::Vector2;

// Layout, as parts of the screen's height (the frame adapts to any screen).
constexpr float kSplashClockSize = 0.50f;
// Positions are offsets from the screen's middle, with y upwards. On a screen 1080 high the splash
// clock is 540 across and centred at 108, so it ends at 108 - 270 = -162; the title, 162 pixels
// large, is centred at -324, well below it.
constexpr float kSplashClockY = 0.10f;
constexpr float kSplashTitleSize = 0.15f;
constexpr float kSplashTitleY = -0.30f;
constexpr float kSplashCaptionY = -0.42f;
constexpr float kLoadingClockSize = 0.26f;
constexpr float kLoadingClockY = 0.07f;
constexpr float kLoadingLabelSize = 0.08f;
constexpr float kLoadingLabelY = -0.16f;
// A veil larger than any screen the frame is shown on, so that no touch
// reaches the page below.
constexpr float kVeilScreens = 4.0f;

// The art has a fixed size and the widgets scale it, which lets one clock drawing serve both
// screens: 540 pixels on the splash and 280 on the loading screen when the height is 1080.
constexpr int kClockArtSize = 512;
constexpr int kClockNumeralPixels = 64;
constexpr int kGradientSize = 64;

// Banner art, in banner units (pixels at the reference screen size).
constexpr int kCaptionPixels = 26;
// Each size is drawn with a font opened at exactly that size, so the words are not scaled in the
// atlas.
constexpr int kNumberPixels = 58;
constexpr int kWordPixels = 34;
// The caption above the count, both around the middle of the balloon's body.
constexpr const char* kCaption = "Keep holding";
constexpr const char* kCaptionSprite = "caption";
constexpr float kCaptionY = 20.0f;
constexpr float kCountY = -18.0f;
// The count, "3 seconds", sits a little left of the middle: the word is the longer part.
constexpr float kNumberRight = -38.0f;
constexpr float kWordLeft = -30.0f;
constexpr int kAtlasWidth = 512;

// Pictures drawn for one renderer; a template keeps them for its instances.
struct ArtCache {
  // Kept only to be compared with the scene's current renderer; it is not owned and must not be
  // used to draw.
  const engine::Renderer* renderer = nullptr;
  std::shared_ptr<engine::Texture> clock;
  std::shared_ptr<engine::Texture> background;
  std::shared_ptr<toolkit::Atlas> atlas;
};

// Read each time a template builds an instance, so the layout fits the screen as it is at that
// moment.
float ScreenHeight(Scene& scene) { return static_cast<float>(scene.Platform().ScreenHeight()); }
float ScreenWidth(Scene& scene) { return static_cast<float>(scene.Platform().ScreenWidth()); }

// Gives null when the scene has no renderer; the objects are still created, just without a
// picture.
std::shared_ptr<engine::Texture> MakeTexture(Scene& scene, const engine::Image& image, std::string_view name) {
  auto* renderer = scene.Service<engine::Renderer>();
  return renderer ? renderer->CreateTexture(image, name) : nullptr;
}

// Drops the cached pictures when the scene draws with another renderer.
ArtCache& Fresh(ArtCache& cache, Scene& scene) {
  const engine::Renderer* renderer = scene.Service<engine::Renderer>();
  // Replacing the whole struct clears the clock, background and atlas together, so none of them
  // outlives its renderer in the cache. A scene without a renderer compares as null, and the cache
  // is reset once a real one appears.
  if (cache.renderer != renderer) cache = ArtCache{renderer};
  return cache;
}

toolkit::TextureWidget& Picture(Scene& scene, SceneObject& parent, const std::string& name, Vector2 at,
                                std::shared_ptr<engine::Texture> texture, int width, int height, int depth) {
  SceneObject& object = scene.CreateObject(name, &parent);
  object.SetLocalPosition({at.x, at.y, 0.0f});
  auto& widget = object.AddComponent<toolkit::TextureWidget>();
  widget.SetMainTexture(std::move(texture));
  widget.SetDimensions(width, height);
  widget.SetDepth(depth);
  return widget;
}

toolkit::LabelWidget& Label(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                            Vector2 at, int pixels, engine::Color color, int depth) {
  SceneObject& object = scene.CreateObject(name, &parent);
  object.SetLocalPosition({at.x, at.y, 0.0f});
  auto& label = object.AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(frame_art::FontFile(scene));
  label.SetFontSize(pixels);
  label.SetText(text);
  label.SetColor(color);
  label.SetDepth(depth);
  return label;
}

// A full-screen picture that follows the screen's size.
toolkit::TextureWidget& Backdrop(Scene& scene, SceneObject& parent, std::shared_ptr<engine::Texture> texture) {
  // The size set here is only the starting one, taken from the current screen; Stretch adjusts it
  // later. Depth 0 keeps it behind the clock at 1 and the labels at 2.
  auto& widget = Picture(scene, parent, "Background", {}, std::move(texture), static_cast<int>(ScreenWidth(scene)),
                         static_cast<int>(ScreenHeight(scene)), 0);
  widget.Object().AddComponent<toolkit::Stretch>();
  return widget;
}

// Goes on a screen's root object. At 1920 by 1080 the collider measures 7680 by 4320.
void Veil(Scene& scene, SceneObject& object) {
  object.AddComponent<engine::BoxCollider2D>().SetSize(
      {ScreenWidth(scene) * kVeilScreens, ScreenHeight(scene) * kVeilScreens});
}

std::shared_ptr<engine::Texture> ClockTexture(ArtCache& cache, Scene& scene) {
  // A null texture is not remembered as a result, so the next instance tries again. The font is
  // needed only while the face is painted, and without one the clock has no numerals.
  if (!cache.clock) {
    const auto numerals = frame_art::OpenFont(scene, kClockNumeralPixels);
    cache.clock = MakeTexture(scene, frame_art::ClockFace(kClockArtSize, numerals.get()), "FrameClock");
  }
  return cache.clock;
}

// --- Banner atlas -----------------------------------------------------------------

std::shared_ptr<toolkit::Atlas> BannerAtlas(ArtCache& cache, Scene& scene) {
  // The caller must pass a cache that has been through Fresh, because an existing atlas is
  // returned without looking at the renderer.
  if (cache.atlas) return cache.atlas;
  const auto caption = frame_art::OpenFont(scene, kCaptionPixels);
  const auto numbers = frame_art::OpenFont(scene, kNumberPixels);
  const auto words = frame_art::OpenFont(scene, kWordPixels);

  std::vector<CodeAtlas::Piece> pieces;
  pieces.push_back({"Balloon", frame_art::Balloon()});
  // The words go in all together or not at all: if one of the three fonts is missing, the atlas
  // holds just the empty balloon.
  if (caption && numbers && words) {
    pieces.push_back({kCaptionSprite, frame_art::Words(*caption, kCaption, frame_art::kSlate)});
    // The piece names are the sprite names, so the count has pictures for 3, 2 and 1 only; a
    // longer countdown needs more numbers here.
    for (const char* number : {"1", "2", "3"}) pieces.push_back({number, frame_art::Words(*numbers, number, frame_art::kRed)});
    // The suffix names come from the banner component's own constants, which keeps the atlas and
    // the component in agreement when one is renamed.
    pieces.push_back({tovrin::UIChildLockBannerBalloon::kSingularSuffix,
                      frame_art::Words(*words, "second", frame_art::kBlue)});
    pieces.push_back({tovrin::UIChildLockBannerBalloon::kPluralSuffix,
                      frame_art::Words(*words, "seconds", frame_art::kBlue)});
  }
  cache.atlas = CodeAtlas::Pack(scene, FrameTemplates::kChildLockBanner, std::move(pieces), kAtlasWidth);
  return cache.atlas;
}

toolkit::SpriteWidget& SpriteAt(Scene& scene, SceneObject& parent, const std::string& name,
                                const std::shared_ptr<toolkit::Atlas>& atlas, const std::string& sprite,
                                toolkit::Pivot pivot, Vector2 at, int depth) {
  SceneObject& object = scene.CreateObject(name, &parent);
  object.SetLocalPosition({at.x, at.y, 0.0f});
  auto& widget = object.AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(atlas);
  widget.SetSpriteName(sprite);
  widget.SetPivot(pivot);
  widget.SetDepth(depth);
  // Comes after the atlas and sprite name are set, because the widget takes its size from the
  // sprite. One picture pixel thus becomes one banner unit, which the banner's offsets rely on.
  widget.MakePixelPerfect();
  return widget;
}

// The splash and the loading screen show the same clock: drawn once, for both.
engine::Template SplashTemplate(std::shared_ptr<ArtCache> clock) {
  // Two caches are in play: this one belongs to the splash alone and holds its background, while
  // the one passed in holds the clock and may be shared with another template.
  auto cache = std::make_shared<ArtCache>();
  return engine::Template(FrameTemplates::kSplashScreen, [cache, clock](Scene& scene, SceneObject& parent) -> SceneObject& {
    ArtCache& art = Fresh(*cache, scene);
    const float h = ScreenHeight(scene);

    SceneObject& root = scene.CreateObject("Splash Screen", &parent);
    root.AddComponent<toolkit::Panel>().SetDepth(FrameTemplates::kSplashDepth);
    Veil(scene, root);

    // Drawn for the first instance only. The small gradient is stretched over the screen by the
    // backdrop.
    if (!art.background) {
      art.background = MakeTexture(scene, frame_art::Gradient(kGradientSize, kGradientSize, frame_art::kCream, frame_art::kSky),
                                   "SplashBackground");
    }
    auto& background = Backdrop(scene, root, art.background);
    const int clockSize = static_cast<int>(h * kSplashClockSize);
    // The shared cache gets its own Fresh call, as the other template may have filled it last, for
    // another renderer.
    Picture(scene, root, "Clock", {0.0f, h * kSplashClockY}, ClockTexture(Fresh(*clock, scene), scene), clockSize,
            clockSize, 1);
    Label(scene, root, "Title", "Hickory", {0.0f, h * kSplashTitleY}, static_cast<int>(h * kSplashTitleSize),
          frame_art::kBlue, 2);
    // Starts without a texture and with no size, so nothing shows here at first; it exists to give
    // SplashScreenPage a widget for its LoadingTexture.
    auto& caption = Picture(scene, root, "Loading Caption", {0.0f, h * kSplashCaptionY}, nullptr, 0, 0, 2);

    // The component is added once the widgets exist, since it takes references to the background
    // and the caption.
    auto& splash = root.AddComponent<tovrin::SplashScreenPage>();
    splash.Background = background;
    splash.LoadingTexture = caption;
    return root;
  });
}

engine::Template LoadingTemplate(std::shared_ptr<ArtCache> clock) {
  auto cache = std::make_shared<ArtCache>();
  return engine::Template(FrameTemplates::kLoadingScreen, [cache, clock](Scene& scene, SceneObject& parent) -> SceneObject& {
    ArtCache& art = Fresh(*cache, scene);
    const float h = ScreenHeight(scene);

    SceneObject& root = scene.CreateObject("Loading Screen", &parent);
    // Switched off before anything is added, so the screen stays hidden after it is built until it
    // is made active.
    root.SetActive(false);
    root.AddComponent<toolkit::Panel>().SetDepth(FrameTemplates::kLoadingDepth);
    Veil(scene, root);

    if (!art.background) {
      // Has its own colours, sky to deep sky, which is why the background is cached per template
      // and not next to the shared clock.
      art.background = MakeTexture(scene, frame_art::Gradient(kGradientSize, kGradientSize, frame_art::kSky, frame_art::kDeepSky),
                                   "LoadingBackground");
    }
    Backdrop(scene, root, art.background);
    const int clockSize = static_cast<int>(h * kLoadingClockSize);
    Picture(scene, root, "Clock", {0.0f, h * kLoadingClockY}, ClockTexture(Fresh(*clock, scene), scene), clockSize,
            clockSize, 1);
    // The three escaped bytes are one character in UTF-8, the ellipsis.
    Label(scene, root, "Label", "Loading\xE2\x80\xA6", {0.0f, h * kLoadingLabelY}, static_cast<int>(h * kLoadingLabelSize),
          frame_art::kDarkBlue, 2);

    root.AddComponent<tovrin::LoadingPageSplashScreen>();
    return root;
  });
}

}  // namespace

// Taken on its own, this template gets a private clock cache and draws its own clock; Configure is
// the way to share one.
engine::Template FrameTemplates::SplashScreen() { return SplashTemplate(std::make_shared<ArtCache>()); }

engine::Template FrameTemplates::LoadingScreen() { return LoadingTemplate(std::make_shared<ArtCache>()); }

engine::Template FrameTemplates::ChildLockBanner() {
  auto cache = std::make_shared<ArtCache>();
  return engine::Template(kChildLockBanner, [cache](Scene& scene, SceneObject& parent) -> SceneObject& {
    // The atlas is packed for the first banner and reused by later ones while the renderer stays
    // the same.
    const std::shared_ptr<toolkit::Atlas> atlas = BannerAtlas(Fresh(*cache, scene), scene);
    using frame_art::kBalloonBody;
    using frame_art::kBalloonTip;

    SceneObject& root = scene.CreateObject("Child Lock Banner", &parent);
    root.AddComponent<toolkit::Panel>();

    // The template's own orientation: anchored at its tail's tip, the balloon below and to the right.
    SceneObject& background =
        SpriteAt(scene, root, "Background", atlas, "Balloon", toolkit::Pivot::TopLeft, {-kBalloonTip.x, kBalloonTip.y}, 0)
            .Object();

    // The text is a sibling of the background, not its child, so flipping the balloon does not
    // mirror the words.
    SceneObject& text = scene.CreateObject("Text", &root);
    // Turns picture pixels, counted downwards from the top-left corner, into offsets from the
    // tail's tip with y upwards: (125 - 44, -(103 - 2)) = (81, -101). The background's offset of
    // (-44, 2) works the same way and puts the tip on the root's origin.
    text.SetLocalPosition({kBalloonBody.x - kBalloonTip.x, -(kBalloonBody.y - kBalloonTip.y), 0.0f});
    SpriteAt(scene, text, "Caption", atlas, kCaptionSprite, toolkit::Pivot::Center, {0.0f, kCaptionY}, 1);
    // The number is held by its right edge at -38 and the word by its left edge at -30, so the gap
    // stays 8 units whichever number or suffix is shown. The banner starts out reading "3
    // seconds".
    auto& seconds = SpriteAt(scene, text, "Seconds", atlas, "3", toolkit::Pivot::Right, {kNumberRight, kCountY}, 1);
    auto& suffix = SpriteAt(scene, text, "Suffix", atlas, tovrin::UIChildLockBannerBalloon::kPluralSuffix,
                            toolkit::Pivot::Left, {kWordLeft, kCountY}, 1);

    // The component gets the text group as well as the number and suffix inside it, so it can move
    // the words as a whole and change the count separately.
    auto& banner = root.AddComponent<tovrin::UIChildLockBannerBalloon>();
    banner.Background = background;
    banner.Text = text;
    banner.Seconds = seconds;
    banner.Suffix = suffix;
    return root;
  });
}

void FrameTemplates::Configure(tovrin::EntryPointBase& application) {
  // Both templates hold this pointer, so the clock picture lives as long as either of them and is
  // drawn by whichever is instantiated first.
  const auto clock = std::make_shared<ArtCache>();
  application.SplashScreenPrefab = SplashTemplate(clock);
  application.LoadingSplashScreenPrefab = LoadingTemplate(clock);
  application.ChildLockPrefab = ChildLockBanner();
}

}  // namespace hickory
