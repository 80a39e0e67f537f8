/*
 * Draws the art of the pop-ups in code: frames, bands, buttons, a cross, a text field with its
 * caret, veils and a clock face. Small functions each paint one image in layers from back to
 * front, usually shadow, outline, face and highlight. For collects the stretchable and small
 * pieces in one atlas, makes separate textures for the veils and the clock, and keeps the set in
 * the caller's cache until the scene's renderer changes.
 */
#include "hickory/Scene/PopUpArt.h"

#include <utility>
#include <vector>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Scene/CodeAtlas.h"
#include "hickory/Scene/FrameArt.h"
#include "hickory/Scene/Painter.h"

namespace hickory {

namespace {

using engine::Color;
using engine::Image;
using engine::Vector2;
using engine::Vector4;

constexpr int kAtlasWidth = 1024;
constexpr const char* kAtlasName = "PopUps";

// Borders must hold the rounded corners, or stretching would distort them. The frame's outline
// ends 8 pixels above the image's bottom and curves over 56, which just fits the border of 64 and
// leaves a middle of 64 to stretch.
constexpr int kFrameSize = 192;
constexpr float kFrameRadius = 56.0f;
constexpr float kFrameBorder = 64.0f;
constexpr int kBandWidth = 160;
constexpr int kBandHeight = 96;
constexpr float kBandRadius = 40.0f;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 88;
constexpr float kButtonRadius = 36.0f;
// Borders of 40 leave a middle of 80 by 8 pixels in the 160 by 88 button.
constexpr float kButtonBorder = 40.0f;
constexpr int kCrossSize = 112;
constexpr int kFieldWidth = 160;
constexpr int kFieldHeight = 88;
constexpr float kFieldRadius = 28.0f;
constexpr int kCaretWidth = 8;
constexpr int kCaretHeight = 48;
constexpr int kVeilSize = 4;
constexpr int kClockSize = 384;
constexpr int kClockNumeralPixels = 48;

// Translucent, so it tints whatever the pop-up lies on; it has to be painted before the opaque
// layers.
const Color kShadow{0.1f, 0.15f, 0.3f, 0.2f};
const Color kHighlight{1.0f, 1.0f, 1.0f, 0.25f};
const Color kGreen = Color::FromBytes(92, 184, 92);
const Color kCoral = Color::FromBytes(236, 96, 92);

// Scales the colour channels only and keeps alpha, so an opaque face gets an opaque outline.
Color Darker(Color c, float by = 0.7f) { return {c.r * by, c.g * by, c.b * by, c.a}; }

Vector4 Even(float border) { return {border, border, border, border}; }

// A new ButtonColor needs a case here and in ButtonSprite, and an entry in the list that For loops
// over; without a case it falls back to green.
Color FaceColor(PopUpArt::ButtonColor color) {
  switch (color) {
    case PopUpArt::ButtonColor::Green: return kGreen;
    case PopUpArt::ButtonColor::Red: return kCoral;
    case PopUpArt::ButtonColor::Blue: return frame_art::kBlue;
    case PopUpArt::ButtonColor::Orange: return frame_art::kOrange;
  }
  return kGreen;
}

Image Frame() {
  Image image(kFrameSize, kFrameSize);
  Painter paint(image);
  const float s = kFrameSize;
  paint.RoundedRect({6, 10}, {s - 2, s - 2}, kFrameRadius, kShadow);
  paint.RoundedRect({2, 2}, {s - 6, s - 8}, kFrameRadius, frame_art::kBalloonLine);
  // Inset by 7 on every side with the radius cut by the same 7, which keeps the outline equally
  // wide around the corners.
  paint.RoundedRect({9, 9}, {s - 13, s - 15}, kFrameRadius - 7.0f, frame_art::kFace);
  return image;
}

Image Band() {
  Image image(kBandWidth, kBandHeight);
  Painter paint(image);
  const float w = kBandWidth, h = kBandHeight;
  paint.RoundedRect({2, 2}, {w - 2, h - 2}, kBandRadius, frame_art::kDarkOrange);
  // The inset is 4 at the top and sides but 6 at the bottom, so the dark edge looks thicker below.
  paint.RoundedRect({6, 6}, {w - 6, h - 8}, kBandRadius - 4.0f, frame_art::kOrange);
  paint.RoundedRect({18, 12}, {w - 18, h * 0.42f}, kBandRadius / 2.0f, kHighlight);
  return image;
}

// A rounded face with a soft outline of its own hue; pressed, it sits lower and darker.
Image ButtonFace(Color color, bool pressed) {
  Image image(kButtonWidth, kButtonHeight);
  Painter paint(image);
  const float w = kButtonWidth, h = kButtonHeight;
  // Moves every layer down together. The outline's bottom goes from 80 to 84, still within the
  // image's 88 rows, so both states share one size and border.
  const float drop = pressed ? 4.0f : 0.0f;
  const Color face = pressed ? Darker(color, 0.85f) : color;
  if (!pressed) paint.RoundedRect({4, 8}, {w - 4, h - 2}, kButtonRadius, kShadow);
  // Taken from the face, not the plain colour, so a pressed outline is darkened twice: 0.85 * 0.7,
  // about 0.6 of the original.
  paint.RoundedRect({2, 2 + drop}, {w - 2, h - 8 + drop}, kButtonRadius, Darker(face));
  paint.RoundedRect({7, 7 + drop}, {w - 7, h - 13 + drop}, kButtonRadius - 5.0f, face);
  paint.RoundedRect({18, 12 + drop}, {w - 18, h * 0.42f + drop}, kButtonRadius / 2.0f, kHighlight);
  return image;
}

// Every measure but the shadow's shift is a fraction of the image size: at 112 the outline's
// radius is 50.4 and the face's 44.8, leaving a rim of 5.6.
Image Cross(bool pressed) {
  Image image(kCrossSize, kCrossSize);
  Painter paint(image);
  const float s = kCrossSize;
  const Vector2 c{s / 2.0f, s / 2.0f};
  const Color face = pressed ? Darker(frame_art::kRed, 0.85f) : frame_art::kRed;
  if (!pressed) paint.Circle({c.x + 2, c.y + 4}, s * 0.47f, kShadow);
  paint.Circle(c, s * 0.45f, Darker(face));
  paint.Circle(c, s * 0.40f, face);
  const float arm = s * 0.17f;
  paint.Line({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, s * 0.11f, Color::White());
  paint.Line({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, s * 0.11f, Color::White());
  return image;
}

// Has no shadow, so the outline sits 2 pixels from every edge; the white inside is inset by 5 and
// its radius reduced to match.
Image Field() {
  Image image(kFieldWidth, kFieldHeight);
  Painter paint(image);
  const float w = kFieldWidth, h = kFieldHeight;
  paint.RoundedRect({2, 2}, {w - 2, h - 2}, kFieldRadius, frame_art::kBalloonLine);
  paint.RoundedRect({7, 7}, {w - 7, h - 7}, kFieldRadius - 5.0f, Color::White());
  return image;
}

Image Caret() {
  Image image(kCaretWidth, kCaretHeight);
  Painter(image).RoundedRect({1, 1}, {kCaretWidth - 1.0f, kCaretHeight - 1.0f}, 3.0f, frame_art::kDarkBlue);
  return image;
}

// Same size and radius as Frame, so it can share kFrameBorder; the outline is 6 wide here.
Image PictureFrame() {
  Image image(kFrameSize, kFrameSize);
  Painter paint(image);
  const float s = kFrameSize;
  paint.RoundedRect({4, 8}, {s - 2, s - 2}, kFrameRadius, kShadow);
  paint.RoundedRect({2, 2}, {s - 4, s - 6}, kFrameRadius, frame_art::kDarkOrange);
  paint.RoundedRect({8, 8}, {s - 10, s - 12}, kFrameRadius - 6.0f, frame_art::kCream);
  return image;
}

// Fills the image evenly because it leaves no room for a shadow.
Image Card() {
  Image image(kFrameSize, kFrameSize);
  Painter paint(image);
  const float s = kFrameSize;
  paint.RoundedRect({2, 2}, {s - 2, s - 2}, kFrameRadius, frame_art::kBalloonLine);
  paint.RoundedRect({8, 8}, {s - 8, s - 8}, kFrameRadius - 6.0f, frame_art::kSky);
  return image;
}

// Null when the scene has no renderer, so the veils and the clock may be missing from a set.
std::shared_ptr<engine::Texture> Texture(engine::Scene& scene, const Image& image, const std::string& name) {
  auto* renderer = scene.Service<engine::Renderer>();
  return renderer ? renderer->CreateTexture(image, name) : nullptr;
}


}  // namespace

// For packs the buttons under these names, and the pressed picture under the same name plus
// kPressedSuffix.
std::string PopUpArt::ButtonSprite(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green: return "Button_Green";
    case ButtonColor::Red: return "Button_Red";
    case ButtonColor::Blue: return "Button_Blue";
    case ButtonColor::Orange: return "Button_Orange";
  }
  return "Button_Green";
}

// The caller owns the cache and passes the same one each time to avoid redrawing. A set that is
// replaced lives on while somebody still holds it. Without a renderer the stored one is null and
// matches the next null, so the set without textures is reused until a renderer appears.
std::shared_ptr<const PopUpArt> PopUpArt::For(engine::Scene& scene, std::shared_ptr<const PopUpArt>& cache) {
  // One set per renderer: a scene that draws with another one draws again.
  if (!cache || cache->_renderer != scene.Service<engine::Renderer>()) {
    auto art = std::make_shared<PopUpArt>();
    art->_renderer = scene.Service<engine::Renderer>();

    std::vector<CodeAtlas::Piece> pieces;
    pieces.push_back({kFrame, Frame(), Even(kFrameBorder)});
    pieces.push_back({kBand, Band(), Even(kBandRadius + 4.0f)});
    // Both states of a colour get the same border, so pressing doesn't change how the button is
    // sliced.
    for (const ButtonColor color : {ButtonColor::Green, ButtonColor::Red, ButtonColor::Blue, ButtonColor::Orange}) {
      pieces.push_back({ButtonSprite(color), ButtonFace(FaceColor(color), false), Even(kButtonBorder)});
      pieces.push_back({ButtonSprite(color) + kPressedSuffix, ButtonFace(FaceColor(color), true), Even(kButtonBorder)});
    }
    // No border: the cross and the caret have no edges set apart for slicing.
    pieces.push_back({kCross, Cross(false), {}});
    pieces.push_back({std::string(kCross) + kPressedSuffix, Cross(true), {}});
    pieces.push_back({kField, Field(), Even(kFieldRadius + 4.0f)});
    pieces.push_back({kCaret, Caret(), {}});
    pieces.push_back({kPictureFrame, PictureFrame(), Even(kFrameBorder)});
    pieces.push_back({kCard, Card(), Even(kFrameBorder)});
    art->_atlas = CodeAtlas::Pack(scene, kAtlasName, std::move(pieces), kAtlasWidth);

    art->_veil = Texture(scene, Image(kVeilSize, kVeilSize, Color::White()), "PopUpVeil");
    art->_halfVeil = Texture(scene, Image(kVeilSize, kVeilSize, Color{1.0f, 1.0f, 1.0f, 0.5f}), "PopUpHalfVeil");
    // Kept in a local so that the font outlives the drawing of the clock face, which gets only a
    // plain pointer.
    const auto numerals = frame_art::OpenFont(scene, kClockNumeralPixels);
    art->_clock = Texture(scene, frame_art::ClockFace(kClockSize, numerals.get()), "PopUpClock");
    // Stored last, once the set is complete.
    cache = std::move(art);
  }
  return cache;
}

}  // namespace hickory
