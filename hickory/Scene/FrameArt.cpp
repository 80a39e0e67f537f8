/*
 * Finds the frame's font and paints the frame's pictures into plain images, without needing a
 * renderer. ClockFace and Balloon build their shapes by painting over themselves, larger darker
 * shapes first and smaller fills on top, so the order of the calls is what makes the outlines.
 * Text is optional for the clock: OpenFont gives null without a text renderer, and a null font
 * leaves the numerals out.
 */
#include "hickory/Scene/FrameArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Font.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Maths.h"
#include "engine/TextRenderer.h"
#include "hickory/Scene/Painter.h"

namespace hickory::frame_art {

namespace {

constexpr const char* kFontPath = "Fonts/Andika-Bold.ttf";

// Takes a clock angle to a point in the image: 0 is at twelve and 90 at three, so around (256,
// 256) a radius of 100 at 90 degrees gives (356, 256).
engine::Vector2 OnCircle(engine::Vector2 center, float radius, float clockwiseFromTwelveDegrees) {
  const float radians = clockwiseFromTwelveDegrees * engine::kDegreesToRadians;
  // Image rows run downwards, so up is -y.
  return {center.x + radius * std::sin(radians), center.y - radius * std::cos(radians)};
}

}  // namespace

std::filesystem::path FontFile(const engine::Scene& scene) {
  const auto* resources = scene.Service<engine::Resources>();
  // Without a Resources service the folder is searched for instead, so a path is built in either
  // case.
  const std::filesystem::path root = resources ? resources->Root() : engine::Resources::FindRoot({});
  return root / kFontPath;
}

std::shared_ptr<engine::Font> OpenFont(const engine::Scene& scene, int pixelSize) {
  auto* text = scene.Service<engine::TextRenderer>();
  return text ? text->OpenFont(FontFile(scene), pixelSize) : nullptr;
}

engine::Image Gradient(int width, int height, engine::Color top, engine::Color bottom) {
  engine::Image image(width, height);
  Painter(image).VerticalGradient(top, bottom);
  return image;
}

engine::Image ClockFace(int size, const engine::Font* numerals) {
  engine::Image image(size, size);
  Painter paint(image);
  const float s = static_cast<float>(size);
  const engine::Vector2 c{s / 2.0f, s / 2.0f};

  // All measures are parts of the size, so the clock looks the same at any resolution. The shadow
  // just fits: 0.5 + 0.02 + 0.48 = 1.0 puts its lowest point on the bottom edge, and a larger
  // offset would cut it off.
  paint.Circle({c.x + s * 0.012f, c.y + s * 0.02f}, s * 0.48f, {0.2f, 0.3f, 0.45f, 0.18f});  // soft shadow
  paint.Circle(c, s * 0.47f, kDarkOrange);
  paint.Circle(c, s * 0.45f, kOrange);
  paint.Circle(c, s * 0.385f, kDarkOrange);
  paint.Circle(c, s * 0.375f, kFace);

  for (int hour = 0; hour < 12; ++hour) {
    const bool quarter = hour % 3 == 0;
    const float inner = s * (quarter ? 0.30f : 0.325f);
    paint.Line(OnCircle(c, inner, hour * 30.0f), OnCircle(c, s * 0.35f, hour * 30.0f), s * (quarter ? 0.022f : 0.013f),
               kSlate);
  }
  if (numerals) {
    const char* labels[] = {"12", "3", "6", "9"};
    for (int i = 0; i < 4; ++i) {
      paint.Text(*numerals, labels[i], OnCircle(c, s * 0.235f, i * 90.0f), kDarkBlue);
    }
  }

  // Ten past ten: the hands frame the middle, as clocks in pictures do.
  const engine::Vector2 hourTip = OnCircle(c, s * 0.17f, 305.0f);
  // A minute hand turns 6 degrees a minute, so ten past is 60. The hour hand is at 10 * 30 = 300
  // plus 5 for the ten minutes gone.
  const engine::Vector2 minuteTip = OnCircle(c, s * 0.27f, 60.0f);
  paint.Line(c, hourTip, s * 0.05f, kDarkBlue);
  paint.Line(c, hourTip, s * 0.036f, kBlue);
  paint.Line(c, minuteTip, s * 0.036f, {0.62f, 0.18f, 0.2f});
  paint.Line(c, minuteTip, s * 0.024f, kRed);
  // The hub comes last to cover the ends where the hands meet.
  paint.Circle(c, s * 0.04f, kDarkOrange);
  paint.Circle(c, s * 0.03f, kOrange);
  return image;
}

engine::Image Balloon() {
  engine::Image image(kBalloonWidth, kBalloonHeight);
  Painter paint(image);
  const engine::Vector2 tip = kBalloonTip;
  const engine::Vector2 tailLeft{tip.x - 12.0f, 46.0f};
  const engine::Vector2 tailRight{tip.x + 40.0f, 46.0f};
  constexpr float kLine = 4.0f;

  // First the whole silhouette in the line colour. The two thick lines reach 4 pixels beyond the
  // tail's edges, giving the tail the same outline as the body.
  paint.RoundedRect({4.0f, 42.0f}, {246.0f, 166.0f}, 28.0f, kBalloonLine);
  paint.Triangle(tip, tailLeft, tailRight, kBalloonLine);
  paint.Line(tip, tailLeft, kLine * 2.0f, kBalloonLine);
  paint.Line(tip, tailRight, kLine * 2.0f, kBalloonLine);

  // The white body is smaller by kLine on each side, and its corner radius shrinks by as much to
  // keep the outline even around the corners. The white tail's base, at y = 52, lies inside the
  // white body, which starts at 46, so no line is left between them.
  paint.RoundedRect({4.0f + kLine, 42.0f + kLine}, {246.0f - kLine, 166.0f - kLine}, 28.0f - kLine, engine::Color::White());
  paint.Triangle({tip.x + 1.0f, tip.y + kLine + 3.0f}, {tailLeft.x + kLine, tailLeft.y + kLine + 2.0f},
                 {tailRight.x - kLine, tailRight.y + kLine + 2.0f}, engine::Color::White());
  return image;
}

engine::Image Words(const engine::Font& font, std::string_view text, engine::Color color) {
  const engine::Font::Size size = font.Measure(text);
  engine::Image image(size.width, size.height);
  Painter(image).Text(font, text, {size.width / 2.0f, size.height / 2.0f}, color);
  return image;
}

}  // namespace hickory::frame_art
