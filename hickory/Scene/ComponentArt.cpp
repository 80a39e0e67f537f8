/*
 * Paints the component pictures in code and hands them to CodeAtlas as named pieces. Small helpers
 * each return one finished image; later shapes cover earlier ones, so the order of the paint calls
 * is what makes edges, fills and highlights. Make pairs the images with their sprite names, adds
 * borders to the bars and panels that are drawn sliced, and packs all of them at once. Coordinates
 * start at the top left, with y down.
 */
#include "hickory/Scene/ComponentArt.h"

#include <vector>

#include "hickory/Scene/FrameArt.h"
#include "hickory/Scene/CodeAtlas.h"
#include "hickory/Scene/Painter.h"
#include "toolkit/Atlas.h"

namespace hickory {

namespace {

using engine::Color;
using engine::Image;
using engine::Vector2;
using engine::Vector4;
namespace art = frame_art;

constexpr Color kPaleLine = Color::FromBytes(168, 190, 222);
constexpr Color kPaleFill = Color::FromBytes(232, 240, 252);
constexpr Color kGold = Color::FromBytes(255, 204, 51);
constexpr Color kGreen = Color::FromBytes(76, 175, 80);
constexpr Color kRowLine = Color::FromBytes(240, 214, 160);
constexpr Color kShine{1.0f, 1.0f, 1.0f, 0.45f};
constexpr int kSliderLength = ComponentArt::kSliderLength;
// Has to be at least as wide as the widest piece, the slider fill at 440.
constexpr int kSheetWidth = 512;

Image Star(Color outline, Color fill, bool ring) {
  Image image(120, 120);
  Painter paint(image);
  if (ring) paint.Ring({60, 62}, 58, 6, art::kOrange);
  paint.Star({60, 64}, 54, 25, outline);
  paint.Star({60, 64}, 46, 21, fill);
  // Picks out the gold star, whose blue is 0.2. The pale fill's red, 232 / 255 = 0.91, passes the
  // first test too, so the blue test is what keeps the shine off it.
  if (fill.r > 0.9f && fill.b < 0.5f) paint.Circle({48, 50}, 7, kShine);
  return image;
}

// A rounded bar with a thin darker edge and a light stripe along its top.
Image Bar(int width, int height, Color edge, Color fill, bool shine) {
  Image image(width, height);
  Painter paint(image);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  paint.RoundedRect({0, 0}, {w, h}, h / 2.0f, edge);
  // Inset by 3 with the radius cut by 3 too, which keeps the edge evenly wide around the ends: a
  // 32 high bar has radii 16 and 13.
  paint.RoundedRect({3, 3}, {w - 3, h - 3}, h / 2.0f - 3, fill);
  if (shine) paint.RoundedRect({h / 2.0f, 6}, {w - h / 2.0f, h * 0.38f}, h * 0.12f, kShine);
  return image;
}

// A panel with rounded corners at the top, the bottom, or both.
Image Panel(int width, int height, Color edge, Color fill, bool roundTop, bool roundBottom) {
  Image image(width, height);
  Painter paint(image);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  constexpr float r = 30.0f;
  paint.RoundedRect({0, 0}, {w, h}, r, edge);
  // A square end is made by painting over the rounded half. The edge goes first and the fill after
  // it, or the edge would hide the fill.
  if (!roundTop) paint.RoundedRect({0, 0}, {w, h / 2.0f}, 0.0f, edge);
  if (!roundBottom) paint.RoundedRect({0, h / 2.0f}, {w, h}, 0.0f, edge);
  paint.RoundedRect({4, 4}, {w - 4, h - 4}, r - 4, fill);
  // Starts at y 0, not 4, so a square end has no line across it and stacked panels join with only
  // their side lines.
  if (!roundTop) paint.RoundedRect({4, 0}, {w - 4, h / 2.0f}, 0.0f, fill);
  if (!roundBottom) paint.RoundedRect({4, h / 2.0f}, {w - 4, h}, 0.0f, fill);
  return image;
}

Image CheckBox() {
  Image image(80, 80);
  Painter paint(image);
  paint.RoundedRect({2, 2}, {78, 78}, 18, art::kBlue);
  paint.RoundedRect({8, 8}, {72, 72}, 13, art::kFace);
  return image;
}

Image Tick() {
  // Same canvas size as the check box, so the tick lands inside the box when both are drawn at one
  // place and size.
  Image image(80, 80);
  Painter paint(image);
  paint.Line({20, 42}, {35, 58}, 11, kGreen);
  paint.Line({35, 58}, {62, 22}, 11, kGreen);
  return image;
}

Image Thumb() {
  Image image(72, 72);
  Painter paint(image);
  // The shadow, shifted 1 right and 3 down, goes first so that the thumb covers all but its rim.
  paint.Circle({37, 39}, 33, {0.2f, 0.3f, 0.45f, 0.2f});
  paint.Circle({36, 36}, 33, art::kDarkOrange);
  paint.Circle({36, 36}, 27, art::kFace);
  return image;
}

Image Arrow() {
  Image image(60, 60);
  Painter(image).Triangle({16, 8}, {52, 30}, {16, 52}, art::kBlue);
  return image;
}

Image Radio(bool dot) {
  Image image(64, 64);
  Painter paint(image);
  // Ring and dot are separate pictures with one centre, so the dot can be laid over the ring.
  if (dot) {
    paint.Circle({32, 32}, 15, art::kBlue);
  } else {
    paint.Circle({32, 32}, 28, art::kFace);
    paint.Ring({32, 32}, 28, 6, art::kBlue);
  }
  return image;
}

Image White() {
  Image image(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) image.SetPixel(x, y, Color::White());
  }
  return image;
}

}  // namespace

std::shared_ptr<toolkit::Atlas> ComponentArt::Make(engine::Scene& scene) {
  // The borders cover the rounded parts: 16 and 18 are half the bar heights 32 and 36, and 36
  // exceeds the panels' corner radius of 30. Stretching then touches only straight edges.
  const Vector4 barEnds{16, 0, 16, 0};
  const Vector4 trackEnds{18, 0, 18, 0};
  const Vector4 panelEdges{36, 36, 36, 36};
  std::vector<CodeAtlas::Piece> pieces;
  pieces.push_back({kStar, Star(art::kDarkOrange, kGold, false)});
  pieces.push_back({kUnmarkedStar, Star(kPaleLine, kPaleFill, false)});
  pieces.push_back({kUnmarkedStarLast, Star(kPaleLine, kPaleFill, true)});
  pieces.push_back({kSegmentBar, Bar(96, 32, kPaleLine, kPaleFill, false), barEnds});
  pieces.push_back({kSegmentFill, Bar(96, 32, art::kDarkOrange, art::kOrange, true), barEnds});
  pieces.push_back({kTrack, Bar(120, 36, kPaleLine, kPaleFill, false), trackEnds});
  // The fill is cut, not stretched (it fills to the slider's value), so it is drawn at its full length.
  pieces.push_back({kTrackFill, Bar(kSliderLength, 36, art::kDarkOrange, art::kOrange, true)});
  pieces.push_back({kRow, Panel(160, 120, kRowLine, art::kCream, true, true), panelEdges});
  pieces.push_back({kTitleBand, Panel(160, 100, art::kDarkBlue, art::kBlue, true, true), panelEdges});
  pieces.push_back({kButton, Panel(160, 110, art::kDarkOrange, art::kOrange, true, true), panelEdges});
  pieces.push_back({kRadioTop, Panel(160, 110, kRowLine, art::kCream, true, false), panelEdges});
  pieces.push_back({kRadioMiddle, Panel(160, 110, kRowLine, art::kCream, false, false), panelEdges});
  pieces.push_back({kRadioBottom, Panel(160, 110, kRowLine, art::kCream, false, true), panelEdges});
  pieces.push_back({kBox, CheckBox()});
  pieces.push_back({kTick, Tick()});
  pieces.push_back({kThumb, Thumb()});
  pieces.push_back({kArrow, Arrow()});
  pieces.push_back({kRadioOff, Radio(false)});
  pieces.push_back({kRadioDot, Radio(true)});
  pieces.push_back({kWhite, White()});
  return CodeAtlas::Pack(scene, kAtlasName, std::move(pieces), kSheetWidth);
}

}  // namespace hickory
