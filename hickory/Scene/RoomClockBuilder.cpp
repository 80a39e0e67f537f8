/*
 * Builds a room clock as two complete looks under one object: a small one, and a big one with
 * finer numerals and shadows for the zoomed view. Each look has a face, twelve numerals, two hands
 * and a cap, made by a short-lived helper that applies the layout's scale and base depth. The
 * clock object is kept inactive during the work, and the Clock component is added and wired to
 * both looks before the earlier active state is restored.
 */
#include "hickory/Scene/RoomClockBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/CircleCollider2D.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/Dial.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/FrameArt.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/Atlas.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Pivot.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

namespace {

// Digits stand on the baseline, below the middle of the line: lifted onto the circle.
constexpr float kNumeralLift = 0.09f;
// A part of the numeral's height, so the shadow keeps its proportion at any scale.
constexpr float kShadowOffset = 0.045f;

// Drawing order from back to front, added to the layout's BaseDepth; a clock thus takes six depths
// in a row.
enum Depth : int { kFace = 0, kShadows = 1, kNumerals = 2, kHourHand = 3, kMinuteHand = 4, kCap = 5 };

const engine::Color kShadow{0.1f, 0.12f, 0.2f, 0.3f};
// Each numeral its own bright colour, as on the demo clock the art was made with.
const engine::Color kNumeralColors[12] = {
    engine::Color::FromBytes(0xe5, 0x39, 0x35), engine::Color::FromBytes(0xfb, 0x8c, 0x00),
    engine::Color::FromBytes(0xf9, 0xa8, 0x25), engine::Color::FromBytes(0x43, 0xa0, 0x47),
    engine::Color::FromBytes(0x00, 0x97, 0xa7), engine::Color::FromBytes(0x1e, 0x88, 0xe5),
    engine::Color::FromBytes(0x8e, 0x24, 0xaa), engine::Color::FromBytes(0xd8, 0x1b, 0x60),
    engine::Color::FromBytes(0xe5, 0x39, 0x35), engine::Color::FromBytes(0xfb, 0x8c, 0x00),
    engine::Color::FromBytes(0x43, 0xa0, 0x47), engine::Color::FromBytes(0x1e, 0x88, 0xe5),
};

// Makes the parts of one look. It keeps references to the parts and the layout, so it must not
// outlive them; the objects it creates belong to the scene and remain after it is gone.
class Presentation {
 public:
  Presentation(engine::Scene& scene, const PageParts& parts, const RoomClockBuilder::Layout& layout, float textScale)
      : _parts(parts), _layout(layout), _textScale(textScale), _font(frame_art::FontFile(scene)) {}

  engine::SceneObject& Object(const std::string& name, engine::SceneObject& parent, engine::Vector2 at = {}) {
    return _parts.Object(parent, name, at);
  }

  toolkit::SpriteWidget& Sprite(engine::SceneObject& object, const char* sprite, int depth) {
    toolkit::SpriteWidget& widget = _parts.Dress(object, sprite, _layout.BaseDepth + depth);
    PageParts::ScaleToSprite(widget, _layout.ArtScale);
    return widget;
  }

  // The hand turns about its object; its picture sits so that the pivot point lies there.
  engine::SceneObject& Hand(engine::SceneObject& presentation, const char* name, const char* sprite, int depth) {
    engine::SceneObject& hand = Object(name, presentation);
    // Moving the picture left by the scaled pivot distance puts its pivot point on the hand's
    // origin. With a pivot 20 in and an ArtScale of 0.5, the left edge would sit at -10, so
    // turning the hand object swings the picture about the right spot.
    engine::SceneObject& picture = Object(std::string(name) + " picture", hand,
                                          {-RoomClockBuilder::kHandPivot * _layout.ArtScale, 0.0f});
    Sprite(picture, sprite, depth).SetPivot(toolkit::Pivot::Left);
    return hand;
  }

  // Rendered at `_textScale` times their size and shrunk back, so that they
  // stay sharp at the size they are seen at.
  void Numerals(engine::SceneObject& presentation, bool shadows) {
    const float height = RoomClockBuilder::kNumeralHeight * _layout.ArtScale;
    const float radius = RoomClockBuilder::kNumeralRadius * _layout.ArtScale;
    // For a height of 60 and a text scale of 2 the font is 120, and Label scales the object by
    // 0.5, so the numeral is still seen at 60.
    const int fontSize = static_cast<int>(std::lround(height * _textScale));
    for (int hour = 1; hour <= 12; ++hour) {
      // Hour 12 comes out as a full turn, the same place as zero, so the top needs no special
      // case.
      const engine::Vector2 at =
          Dial::PointAt(static_cast<float>(hour) * Dial::kDegreesPerHour, radius) + engine::Vector2{0.0f, kNumeralLift * height};
      const std::string text = std::to_string(hour);
      if (shadows) {
        const float offset = kShadowOffset * height;
        // Moved right and down by the same amount, and made as a separate label one depth below
        // the numerals.
        Label(Object("shadow " + text, presentation, at + engine::Vector2{offset, -offset}), text, fontSize, kShadow,
              kShadows);
      }
      Label(Object(text, presentation, at), text, fontSize, kNumeralColors[hour - 1], kNumerals);
    }
  }

 private:
  void Label(engine::SceneObject& object, const std::string& text, int size, engine::Color color, int depth) {
    // The text scale must not be zero. This undoes the enlargement of the font, so positions and
    // seen sizes are the same for both looks.
    const float shrink = 1.0f / _textScale;
    object.SetLocalScale({shrink, shrink, 1.0f});
    auto& label = object.AddComponent<toolkit::LabelWidget>();
    label.SetFontFile(_font);
    label.SetFontSize(size);
    label.SetText(text);
    label.SetColor(color);
    label.SetDepth(_layout.BaseDepth + depth);
  }

  const PageParts& _parts;
  const RoomClockBuilder::Layout& _layout;
  float _textScale;
  std::filesystem::path _font;
};

}  // namespace

Clock& RoomClockBuilder::Build(engine::Scene& scene, engine::SceneObject& parent, const Layout& layout) {
  engine::SceneObject& clockObject = scene.CreateObject("Clock", &parent);
  const PageParts atlas = PageParts::At(clockObject, SceneAtlases::kClock);
  clockObject.SetLocalPosition({layout.Position.x, layout.Position.y, 0.0f});
  // Remembers the state so that the clock can be switched off while half built, with its
  // references still unset, and put back at the end.
  const bool wasActive = clockObject.ActiveSelf();
  clockObject.SetActive(false);

  // Returns the look's root, then its hour and minute hands, which are the objects the Clock needs
  // from each look.
  auto build = [&](const char* name, float textScale, bool shadows) {
    Presentation art(scene, atlas, layout, textScale);
    engine::SceneObject& presentation = art.Object(name, clockObject);
    art.Sprite(art.Object("Face", presentation), "ClockFace", kFace);
    art.Numerals(presentation, shadows);
    engine::SceneObject& hours = art.Hand(presentation, "Hours", "HourHand", kHourHand);
    engine::SceneObject& minutes = art.Hand(presentation, "Minutes", "MinuteHand", kMinuteHand);
    art.Sprite(art.Object("Cap", presentation), "HandCap", kCap);
    return std::pair<engine::SceneObject*, std::pair<engine::SceneObject*, engine::SceneObject*>>{
        &presentation, {&hours, &minutes}};
  };
  const auto small = build("SmallLayout", 1.0f, false);
  // Zoomed in, the numerals are as sharp as the largest screen shows them,
  // like the pictures: rendered finer, each clock's would hold megabytes.
  const engine::Resources* resources = scene.Service<engine::Resources>();
  // Without a Resources service the detail counts as 1.
  const float detail = resources ? resources->TextureDetail() : 1.0f;
  // A zoom below 1 counts as 1 before the detail is applied: zoom 4 with detail 0.5 gives a text
  // scale of 2, and zoom 0.5 with detail 1 gives 1.
  const auto big = build("BigLayout", std::max(1.0f, layout.ZoomCoeff) * detail, true);
  // The clock starts with its small look showing.
  big.first->SetActive(false);

  // Sits on the clock object rather than on a look, so it does not depend on which of the two is
  // active.
  auto& face = clockObject.AddComponent<engine::CircleCollider2D>();
  face.SetRadius(kFaceRadius * layout.ArtScale);

  auto& clock = clockObject.AddComponent<Clock>();
  clock.SmallLayout = *small.first;
  clock.SmallHoursHand = *small.second.first;
  clock.SmallMinutesHand = *small.second.second;
  clock.BigLayout = *big.first;
  clock.BigHoursHand = *big.second.first;
  clock.BigMinutesHand = *big.second.second;
  clock.FaceCollider = face;
  clock.ZoomCoeff = layout.ZoomCoeff;
  clock.ZoomCenter = {};
  // The starting time is three o'clock.
  clock.mHour = 3.0f;
  clock.mMinutes = 0.0f;

  clockObject.SetActive(wasActive);
  return clock;
}

}  // namespace hickory
