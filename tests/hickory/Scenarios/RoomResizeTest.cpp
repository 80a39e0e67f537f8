#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/TimeGamePageBase.h"
#include "tests/support/GameHarness.h"
#include "toolkit/Panel.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

// Long enough for the zoom (750 ms) to finish and the layout to rest.
constexpr double kZoomSettle = 2.0;
constexpr double kMaxWaitForZoom = 30.0;
constexpr float kPixelTolerance = 1.5f;

// What the child sees of a room zoomed in on its clock: how large the room
// is drawn, where the clock and the home button are, and how much of the
// screen the page may draw on.
struct ZoomedView {
  float layoutScale = 0.0f;
  engine::Vector2 clock;
  engine::Vector2 home;
  engine::Rect drawn;
};

hickory::TimeGamePageBase& Room(GameHarness& game, const std::string& page) {
  engine::SceneObject* object = game.Scene().Find(page);
  EXPECT_NE(object, nullptr) << page;
  return *object->GetComponent<hickory::TimeGamePageBase>();
}

// Until the zoom towards the clock is under way.
bool WaitForZoomUnderWay(GameHarness& game, hickory::TimeGamePageBase& room) {
  return game.WaitUntil(
      [&] {
        return room.DefaultScale > 0.0f && room.GameLayout &&
               room.GameLayout->LocalScale().x > room.DefaultScale * 1.05f;
      },
      kMaxWaitForZoom);
}

ZoomedView Look(GameHarness& game, hickory::TimeGamePageBase& room) {
  ZoomedView view;
  view.layoutScale = room.GameLayout->LocalScale().x;
  if (room.ActivClock) view.clock = game.ScreenPointOf(room.ActivClock->Object());
  if (room.HomeButton) view.home = game.ScreenPointOf(*room.HomeButton);
  const auto* panel = room.Object().GetComponent<toolkit::Panel>();
  if (const std::optional<engine::Rect> clip = panel ? panel->ScreenClip() : std::nullopt) view.drawn = *clip;
  return view;
}

ZoomedView ZoomedAtStart(const std::string& page, int width, int height) {
  HarnessOptions options;
  options.page = page;
  options.width = width;
  options.height = height;
  GameHarness game(options);
  hickory::TimeGamePageBase& room = Room(game, page);
  EXPECT_TRUE(WaitForZoomUnderWay(game, room));
  game.Seconds(kZoomSettle);
  return Look(game, room);
}

// A window resized, or a phone turned, while the room zooms in on its clock
// ends where a start at the new size ends.
TEST(RoomResize, AResizeMidZoomEndsAsAStartAtTheNewSize) {
  struct Case {
    const char* page;
    int width;
    int height;
  };
  const std::vector<Case> cases = {
      {"KitchenPage", 1024, 768},
      {"KitchenPage", 768, 1024},
      {"SafeRoomPage", 1920, 1080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
    if (c.page != std::string("KitchenPage") && !GameHarness().Scene().Find(c.page)) continue;

    HarnessOptions options;
    options.page = c.page;
    options.width = 1280;
    options.height = 720;
    GameHarness game(options);
    hickory::TimeGamePageBase& room = Room(game, c.page);
    ASSERT_TRUE(WaitForZoomUnderWay(game, room));
    game.Backend().Resize(c.width, c.height);
    game.Seconds(kZoomSettle);
    const ZoomedView resized = Look(game, room);

    const ZoomedView fresh = ZoomedAtStart(c.page, c.width, c.height);
    EXPECT_NEAR(resized.layoutScale, fresh.layoutScale, fresh.layoutScale * 0.002f);
    EXPECT_NEAR(resized.clock.x, fresh.clock.x, kPixelTolerance);
    EXPECT_NEAR(resized.clock.y, fresh.clock.y, kPixelTolerance);
    EXPECT_NEAR(resized.home.x, fresh.home.x, kPixelTolerance);
    EXPECT_NEAR(resized.home.y, fresh.home.y, kPixelTolerance);
    EXPECT_EQ(resized.drawn.width, static_cast<float>(c.width));
    EXPECT_EQ(resized.drawn.height, static_cast<float>(c.height));
    EXPECT_EQ(fresh.drawn.width, static_cast<float>(c.width));
    EXPECT_EQ(fresh.drawn.height, static_cast<float>(c.height));
  }
}

}  // namespace
