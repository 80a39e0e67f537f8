/*
 * Assembles the object tree of the digital-clock game and returns its page component. Pictures
 * come from two sets of parts, one on the game's own atlas and one on the common atlas that
 * supplies the home button. The clock, display, buttons and mouse go under the page's layout
 * object, the home button under the page object itself. DigitalClock receives the digits and the
 * plus and minus buttons; DigitalClockPage then receives that component together with the analog
 * clock, the ok button and the mouse.
 */
#include "hickory/Scene/DigitalClockScene.h"

#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"
#include "engine/Scene.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/DigitalClock/DigitalClock.h"
#include "hickory/Pages/DigitalClockPage.h"
#include "hickory/Scene/HandHintTemplates.h"
#include "hickory/Scene/MouseTemplate.h"
#include "hickory/Scene/PageParts.h"
#include "hickory/Scene/RoomClockBuilder.h"
#include "hickory/Scene/SceneAtlases.h"

namespace hickory {

namespace {

namespace layout {
constexpr engine::Vector2 kClock{-500.0f, 240.0f};
constexpr float kClockScale = 0.62f;
constexpr engine::Vector2 kDisplay{430.0f, 230.0f};
// From the display's centre.
constexpr engine::Vector2 kHoursTens{-345.0f, 0.0f};
constexpr engine::Vector2 kHours{-165.0f, 0.0f};
constexpr engine::Vector2 kMinutesTens{165.0f, 0.0f};
constexpr engine::Vector2 kMinutes{345.0f, 0.0f};
// These buttons are placed in the layout, not in the display, so they must be moved by hand with
// it. The hour digits' middle is (-345 - 165) / 2 = -255, which from the display's x of 430 gives
// 175; the minutes give 430 + 255 = 685. Both rows lie 320 from the display's y of 230, at 550 and
// -90.
constexpr engine::Vector2 kPlusHours{175.0f, 550.0f};
constexpr engine::Vector2 kPlusMinutes{685.0f, 550.0f};
constexpr engine::Vector2 kMinusHours{175.0f, -90.0f};
constexpr engine::Vector2 kMinusMinutes{685.0f, -90.0f};
constexpr engine::Vector2 kOk{430.0f, -190.0f};
constexpr engine::Vector2 kMouse{-540.0f, -720.0f};
constexpr float kMouseScale = 0.8f;

// Higher depths are drawn in front: the digits over the display, the mouse over the game's
// widgets, the hand hint over the mouse.
constexpr int kDisplayDepth = 1;
constexpr int kDigitDepth = 2;
constexpr int kButtonDepth = 2;
constexpr int kClockDepth = 3;
constexpr int kMouseDepth = 20;
constexpr int kHandDepth = 40;
}  // namespace layout

constexpr const char* kAtlas = "Atlases/Digital";
// The time the display shows on the first visit; it keeps the child's setting afterwards.
constexpr int kStartHours = 12;
constexpr int kStartMinutes = 0;

}  // namespace

DigitalClockPage& DigitalClockScene::Build(engine::Scene& scene, engine::SceneObject& application) {
  PageParts parts = PageParts::ForPage(scene, kAtlas);
  PageParts common(scene, SceneAtlases::Load(scene, PageParts::kCommonAtlas));
  const PageParts::Page page = parts.MakePage(application, kName, "DigitalBackground");
  engine::SceneObject& game = page.layout;

  Clock& clock = RoomClockBuilder::Build(
      scene, game, {.Position = layout::kClock, .ArtScale = layout::kClockScale, .BaseDepth = layout::kClockDepth});

  toolkit::SpriteWidget& display = parts.Sprite(game, "DigitalDisplay", "DigitalDisplay", layout::kDisplay,
                                                layout::kDisplayDepth);
  // DigitalClock sits on the display's own object and the digits are its children, so they move
  // along when kDisplay changes.
  engine::SceneObject& digits = display.Object();
  auto& digital = digits.AddComponent<DigitalClock>();
  digital.Hours = kStartHours;
  digital.Minutes = kStartMinutes;
  // The starting sprites spell 12:00 to agree with kStartHours and kStartMinutes; change them
  // together.
  digital.HoursTensView = parts.Sprite(digits, "HoursTensView", "1", layout::kHoursTens, layout::kDigitDepth);
  digital.HoursView = parts.Sprite(digits, "HoursView", "2", layout::kHours, layout::kDigitDepth);
  digital.MinutesTensView = parts.Sprite(digits, "MinutesTensView", "0", layout::kMinutesTens, layout::kDigitDepth);
  digital.MinutesView = parts.Sprite(digits, "MinutesView", "0", layout::kMinutes, layout::kDigitDepth);
  digital.PlusHours = parts.ImageButton(game, "PlusHours", "PlusButton", layout::kPlusHours, layout::kButtonDepth);
  digital.PlusMinutes = parts.ImageButton(game, "PlusMinutes", "PlusButton", layout::kPlusMinutes, layout::kButtonDepth);
  digital.MinusHours = parts.ImageButton(game, "MinusHours", "MinusButton", layout::kMinusHours, layout::kButtonDepth);
  digital.MinusMinutes =
      parts.ImageButton(game, "MinusMinutes", "MinusButton", layout::kMinusMinutes, layout::kButtonDepth);
  toolkit::SpriteWidget& ok = parts.ImageButton(game, "OkButton", "OkButton", layout::kOk, layout::kButtonDepth);

  engine::SceneObject& mouseSpot = parts.Object(game, "MouseSpot", layout::kMouse);
  // Scaling the spot shrinks the whole mouse built under it, so its parts keep their own
  // proportions.
  mouseSpot.SetLocalScale({layout::kMouseScale, layout::kMouseScale, 1.0f});
  Mouse& mouse = MouseTemplate::Build(scene, mouseSpot, layout::kMouseDepth);

  common.CornerButton<tovrin::UIButtonGoBack>(page.object, "HomeButton", PageParts::kHomeButton, layout::kButtonDepth);

  DigitalClockPage& digitalPage = page.object.AddComponent<DigitalClockPage>();
  digitalPage.Clock = clock;
  digitalPage.DigitalClock = digital;
  digitalPage.SubmitButton = ok;
  digitalPage.MouseBig = mouse;
  // This is a template, not an object: Build adds no hand to the scene.
  digitalPage.HandHintPrefab = HandHintTemplates::GameHandHint(layout::kHandDepth);
  return digitalPage;
}

}  // namespace hickory
