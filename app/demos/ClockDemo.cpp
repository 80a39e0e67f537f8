/*
 * Builds the whole clock demo in code: background bands, a touch area, a clock with numerals and
 * two hands, and a title and time in digits. BuildClockDemo loads the atlas first, then lets a
 * local Builder create the objects, and finally connects the clock, the touch reporter and the
 * labels to a ClockDemoDriver, which does the work from then on. Bands and touch area hang
 * directly below the toolkit's root, while the clock and texts sit under a fitted layout in design
 * pixels. The clock is wired while inactive, so its references must be complete before it is
 * switched on.
 */
#include "app/demos/ClockDemo.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "TovrinLib/Toolkit/Input/PointerManipulationReporter.h"
#include "app/demos/ClockDemoDriver.h"
#include "engine/CircleCollider2D.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/Dial.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/Anchor.h"
#include "toolkit/Atlas.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Stretch.h"

namespace hickory::app {

namespace {

// Design pixels of the 2048 x 1536 layout, and the art's own pixels.
namespace layout {
constexpr float kClockX = -400.0f;
constexpr float kClockY = 30.0f;
// The art is drawn at 1060 pixels across; the clock is a tenth larger.
constexpr float kArtScale = 1.1f;
// Comes to 481.8 design pixels. It is also the collider's radius, so it decides where a press
// counts as being on the face; keep it in step with the face picture.
constexpr float kDialRadius = 438.0f * kArtScale;
constexpr float kNumeralRadius = 300.0f * kArtScale;
// Also feeds kNumeralLift, so a new size moves the numerals too: 118 gives a lift of 10.62 design
// pixels.
constexpr int kNumeralSize = 118;
// Digits stand on the baseline, below the middle of the line: lift them to the dial's circle.
constexpr float kNumeralLift = 0.09f * kNumeralSize;
constexpr float kNumeralShadow = 5.0f;
constexpr float kTextX = 580.0f;
constexpr float kTitleY = 330.0f;
constexpr int kTitleSize = 96;
constexpr float kTimeY = 60.0f;
constexpr int kTimeSize = 230;
// The meadow's share of the screen's height, 16 percent, not a length in design pixels.
constexpr float kGroundPart = 0.16f;
}  // namespace layout

// Where the clock's centre lies in each hand picture (pixels from its left,
// from its middle), as the SVGs draw them.
constexpr float kHourHandPivot = 60.0f;
// Measured in the picture's own pixels, before kArtScale; Hand does the scaling, so these must not
// be scaled here.
constexpr float kMinuteHandPivot = 60.0f;

constexpr const char* kFont = "Fonts/Andika-Bold.ttf";

const engine::Color kSky = engine::Color::FromBytes(0xb3, 0xe5, 0xfc);
const engine::Color kGround = engine::Color::FromBytes(0x81, 0xc7, 0x84);
const engine::Color kTitleColor = engine::Color::FromBytes(0x1a, 0x23, 0x7e);
const engine::Color kTimeColor = engine::Color::FromBytes(0xd8, 0x1b, 0x60);
const engine::Color kShadow{0.1f, 0.12f, 0.2f, 0.3f};
// The numerals 1 to 12, each its own bright colour.
const engine::Color kNumeralColors[12] = {
    engine::Color::FromBytes(0xe5, 0x39, 0x35), engine::Color::FromBytes(0xfb, 0x8c, 0x00),
    engine::Color::FromBytes(0xf9, 0xa8, 0x25), engine::Color::FromBytes(0x43, 0xa0, 0x47),
    engine::Color::FromBytes(0x00, 0x97, 0xa7), engine::Color::FromBytes(0x1e, 0x88, 0xe5),
    engine::Color::FromBytes(0x8e, 0x24, 0xaa), engine::Color::FromBytes(0xd8, 0x1b, 0x60),
    engine::Color::FromBytes(0xe5, 0x39, 0x35), engine::Color::FromBytes(0xfb, 0x8c, 0x00),
    engine::Color::FromBytes(0x43, 0xa0, 0x47), engine::Color::FromBytes(0x1e, 0x88, 0xe5),
};

// Drawing depths within the demo's panel.
enum Depth : int { kBackground = -10, kGroundDepth = -9, kFace = 0, kNumerals = 2, kHours = 4, kMinutes = 5, kCap = 6, kText = 8 };

// Short-lived helper for putting the scene together. The objects belong to the scene, so they stay
// when the builder goes out of scope at the end of BuildClockDemo.
class Builder {
 public:
  Builder(engine::Scene& scene, std::shared_ptr<toolkit::Atlas> atlas) : _parts(scene, std::move(atlas)) {
    // Without a Resources service the path stays empty, and the labels are given that empty path
    // as their font file.
    if (const auto* resources = scene.Service<engine::Resources>()) _font = resources->Root() / kFont;
  }

  engine::SceneObject& Object(const std::string& name, engine::SceneObject& parent, engine::Vector2 at = {}) {
    return _parts.Object(parent, name, at);
  }

  toolkit::SpriteWidget& Sprite(engine::SceneObject& object, const char* sprite, int depth, float scale = 1.0f) {
    toolkit::SpriteWidget& widget = _parts.Dress(object, sprite, depth);
    hickory::PageParts::ScaleToSprite(widget, scale);
    return widget;
  }

  toolkit::LabelWidget& Label(engine::SceneObject& object, const std::string& text, int size, engine::Color color,
                              int depth) {
    auto& label = object.AddComponent<toolkit::LabelWidget>();
    label.SetFontFile(_font);
    label.SetFontSize(size);
    label.SetText(text);
    label.SetColor(color);
    label.SetDepth(depth);
    return label;
  }

  // A full-screen band: stretched to the screen's width and a part of its height.
  void Band(engine::SceneObject& parent, const char* name, engine::Color color, int depth, float heightPart,
            toolkit::Pivot side) {
    engine::SceneObject& band = Object(name, parent);
    toolkit::SpriteWidget& widget = Sprite(band, "White", depth);
    widget.SetColor(color);
    // Pivot and anchor share the same side, so the band is held at that edge and grows away from
    // it: the meadow rises from the bottom, while the sky spreads from the centre.
    widget.SetPivot(side);
    auto& stretch = band.AddComponent<toolkit::Stretch>();
    stretch.RelativeSize = {1.0f, heightPart};
    band.AddComponent<toolkit::Anchor>().Side = side;
  }

  // The hand turns about its object; the picture sits so that its pivot point lies there.
  engine::SceneObject& Hand(engine::SceneObject& layout, const char* name, const char* sprite, float pivot,
                            int depth) {
    engine::SceneObject& hand = Object(name, layout);
    // Shifts the picture left by the scaled pivot: 60 art pixels at 1.1 make 66 design pixels.
    // With the picture's left edge as its own pivot, the point 60 pixels into the art lands on the
    // hand object's origin, so rotating that object swings the hand about the clock's centre.
    engine::SceneObject& picture = Object(std::string(name) + " picture", hand, {-pivot * layout::kArtScale, 0.0f});
    Sprite(picture, sprite, depth, layout::kArtScale).SetPivot(toolkit::Pivot::Left);
    return hand;
  }

  void Numerals(engine::SceneObject& layout) {
    for (int hour = 1; hour <= 12; ++hour) {
      // The lift is added after the point on the circle is found, so every numeral moves straight
      // up by the same amount and the ring keeps its shape.
      const engine::Vector2 at = hickory::Dial::PointAt(static_cast<float>(hour) * hickory::Dial::kDegreesPerHour,
                                                        layout::kNumeralRadius) +
                                 engine::Vector2{0.0f, layout::kNumeralLift};
      const std::string text = std::to_string(hour);
      // The shadow is a second label, 5 pixels right and down, one depth below its numeral.
      // Numerals end up at depth 3, so both hands, at 4 and 5, pass over them.
      Label(Object("shadow " + text, layout, at + engine::Vector2{layout::kNumeralShadow, -layout::kNumeralShadow}),
            text, layout::kNumeralSize, kShadow, kNumerals);
      // Colours are indexed from 0, so hour 12 takes entry 11.
      Label(Object(text, layout, at), text, layout::kNumeralSize, kNumeralColors[hour - 1], kNumerals + 1);
    }
  }

 private:
  hickory::PageParts _parts;
  std::filesystem::path _font;
};

}  // namespace

bool BuildClockDemo(engine::Scene& scene) {
  // Loaded before anything is created, so a failure returns without leaving a half-built demo in
  // the scene.
  std::shared_ptr<toolkit::Atlas> atlas = hickory::SceneAtlases::Load(scene, hickory::SceneAtlases::kClock);
  if (!atlas) {
    engine::Log::Error("The clock demo cannot load its atlas");
    return false;
  }
  Builder build(scene, atlas);

  toolkit::Root& root = toolkit::Root::Create(scene);
  engine::SceneObject& ui = root.Object();
  if (auto* renderer = scene.Service<engine::Renderer>()) renderer->SetClearColor(kSky);

  // Sky and meadow fill the whole screen, whatever its shape.
  build.Band(ui, "Sky", kSky, kBackground, 1.0f, toolkit::Pivot::Center);
  // One depth above the sky, which covers the same area; at equal depths the meadow would not be
  // sure to show.
  build.Band(ui, "Meadow", kGround, kGroundDepth, layout::kGroundPart, toolkit::Pivot::Bottom);

  // The touch area: a clipping panel over the whole screen.
  engine::SceneObject& page = build.Object("Clock demo", ui);
  auto& panel = page.AddComponent<toolkit::Panel>();
  panel.SetDepth(1);
  // The clip region itself is not set here; the driver sets it to the screen's size on each
  // update, so the touch area depends on the driver being connected to this panel.
  panel.SetClipping(toolkit::Panel::Clipping::Clip);
  auto& reporter = build.Object("Touches", page).AddComponent<tovrin::PointerManipulationReporter>();

  // Everything below is in design pixels, fitted into the screen.
  engine::SceneObject& game = build.Object("GameLayout", page);
  hickory::PageParts::Fit(game);

  engine::SceneObject& clockObject = build.Object("Clock", game, {layout::kClockX, layout::kClockY});
  // Kept inactive until the hands, collider and starting time are assigned, so the clock first
  // becomes active with everything it refers to in place.
  clockObject.SetActive(false);
  engine::SceneObject& big = build.Object("BigLayout", clockObject);
  build.Sprite(build.Object("Face", big), "ClockFace", kFace, layout::kArtScale);
  build.Numerals(big);
  engine::SceneObject& hours = build.Hand(big, "Hours", "HourHand", kHourHandPivot, kHours);
  engine::SceneObject& minutes = build.Hand(big, "Minutes", "MinuteHand", kMinuteHandPivot, kMinutes);
  build.Sprite(build.Object("Cap", big), "HandCap", kCap, layout::kArtScale);
  // The demo shows only the big presentation; the small one exists for the clock's sake.
  engine::SceneObject& small = build.Object("SmallLayout", clockObject);
  small.SetActive(false);

  auto& face = clockObject.AddComponent<engine::CircleCollider2D>();
  // Uses the same scaled radius as the art, in the clock object's own units, so layout fitting is
  // not applied here a second time.
  face.SetRadius(layout::kDialRadius);
  auto& clock = clockObject.AddComponent<Clock>();
  clock.BigLayout = big;
  clock.SmallLayout = small;
  clock.BigHoursHand = hours;
  clock.BigMinutesHand = minutes;
  // The small hands are bare objects without pictures; they only give the clock something to refer
  // to, and their parent is inactive.
  clock.SmallHoursHand = build.Object("Hours", small);
  clock.SmallMinutesHand = build.Object("Minutes", small);
  clock.FaceCollider = face;
  // Starts at 3:00, the same time as the label's first text below, so the two agree before the
  // driver first writes the digits.
  clock.mHour = 3.0f;
  clock.mMinutes = 0.0f;
  clockObject.SetActive(true);

  build.Label(build.Object("Title", game, {layout::kTextX, layout::kTitleY}), "Turn the hands!", layout::kTitleSize,
              kTitleColor, kText);
  auto& time = build.Label(build.Object("Time", game, {layout::kTextX, layout::kTimeY}), "3:00", layout::kTimeSize,
                           kTimeColor, kText);

  // The driver's OnStart subscribes only if Reporter is set, so these references have to be filled
  // in before it starts.
  auto& driver = page.AddComponent<ClockDemoDriver>();
  driver.TargetClock = clock;
  driver.Reporter = reporter;
  driver.TimeLabel = time;
  driver.TouchPanel = panel;
  return true;
}

}  // namespace hickory::app
