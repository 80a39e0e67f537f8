#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Vector2.h"

namespace engine {
class Font;
class Scene;
}  // namespace engine

namespace hickory {

// The pictures of the application frame (splash, loading screen, child-lock
// banner), drawn in code with the game's palette: bright fills, soft outlines
// of the fill's own hue, a pale background.
namespace frame_art {

inline constexpr engine::Color kCream = engine::Color::FromBytes(255, 246, 216);
inline constexpr engine::Color kSky = engine::Color::FromBytes(208, 236, 255);
inline constexpr engine::Color kDeepSky = engine::Color::FromBytes(176, 220, 252);
inline constexpr engine::Color kBlue = engine::Color::FromBytes(47, 111, 214);
inline constexpr engine::Color kDarkBlue = engine::Color::FromBytes(30, 70, 150);
inline constexpr engine::Color kSlate = engine::Color::FromBytes(74, 90, 122);
inline constexpr engine::Color kOrange = engine::Color::FromBytes(247, 165, 49);
inline constexpr engine::Color kDarkOrange = engine::Color::FromBytes(201, 122, 18);
inline constexpr engine::Color kRed = engine::Color::FromBytes(229, 72, 77);
inline constexpr engine::Color kFace = engine::Color::FromBytes(255, 253, 245);
inline constexpr engine::Color kBalloonLine = engine::Color::FromBytes(123, 182, 240);

// The balloon picture: its tail's tip, where the banner is anchored, and the
// middle of its body, in picture pixels from the top-left corner.
inline constexpr int kBalloonWidth = 250;
inline constexpr int kBalloonHeight = 170;
inline constexpr engine::Vector2 kBalloonTip{44.0f, 2.0f};
inline constexpr engine::Vector2 kBalloonBody{125.0f, 103.0f};

// The game's font, from the resource folder the scene uses.
std::filesystem::path FontFile(const engine::Scene& scene);
// The font at `pixelSize`, or null when the scene cannot draw text.
std::shared_ptr<engine::Font> OpenFont(const engine::Scene& scene, int pixelSize);

// Top to bottom, `top` to `bottom`.
engine::Image Gradient(int width, int height, engine::Color top, engine::Color bottom);
// A friendly clock at ten past ten, `size` pixels across; numerals when a font is given.
engine::Image ClockFace(int size, const engine::Font* numerals);
// The banner's speech balloon, empty: what it says is laid over it, so that
// the words stay readable when the balloon is flipped.
engine::Image Balloon();
// One line of text in `color`, as large as the text.
engine::Image Words(const engine::Font& font, std::string_view text, engine::Color color);

}  // namespace frame_art

}  // namespace hickory
