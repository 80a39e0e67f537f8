/*
 * Drives the clock demo through a headless backend and checks both its picture and its handling of
 * input. Open connects resources, backend and scene, builds the demo and looks up its driver and
 * clock; Frames then runs whole frames, each a BeginFrame, a Step and an EndFrame. Tests set a
 * time or send mouse and touch events at points worked out by OnDial, run a frame so that these
 * take effect, and then read the clock's values or compare pixels with a stored picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/demos/ClockDemo.h"
#include "app/demos/ClockDemoDriver.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/support/Golden.h"
#include "toolkit/ScreenSpace.h"

namespace {

using hickory::Clock;
using hickory::app::ClockDemoDriver;

// The clock demo, run headless the way `hickory --headless --demo clock` runs it.
class ClockDemoTest : public ::testing::Test {
 protected:
  // The scene keeps a pointer to this object as a service. Being declared first, it is destroyed
  // after the scene.
  engine::Resources resources{std::filesystem::path(HICKORY_SOURCE_DIR) / "assets"};
  engine::Scene scene{1};
  engine::headless::HeadlessBackend backend;
  ClockDemoDriver* driver = nullptr;
  Clock* clock = nullptr;

  void Open(int width, int height) {
    scene.SetService<engine::Resources>(&resources);
    engine::BackendOptions options;
    options.width = width;
    options.height = height;
    ASSERT_TRUE(backend.Open(scene, options));
    ASSERT_TRUE(hickory::app::BuildClockDemo(scene));
    Frames(2);
    driver = scene.FindComponent<ClockDemoDriver>();
    clock = scene.FindComponent<Clock>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(clock, nullptr);
  }

  void TearDown() override { backend.Close(scene); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      backend.BeginFrame(scene);
      // The step length comes from the backend, so the scene's time follows the backend's frames.
      scene.Step(backend.FrameSeconds());
      backend.EndFrame(scene);
    }
  }

  // The screen point at a dial angle (clockwise from 12) and a part of the dial's radius.
  engine::Vector2 OnDial(float dialDegrees, float part) {
    // Centre and edge are both converted to screen points, so the radius is in screen units and
    // fits any screen size.
    const engine::Vector2 centre = toolkit::ScreenSpace::WorldToScreenPoint(scene, clock->FaceCollider->Center());
    const engine::Vector2 edge = toolkit::ScreenSpace::WorldToScreenPoint(
        scene, clock->FaceCollider->Center() + engine::Vector2{clock->FaceCollider->WorldRadius(), 0});
    const float radius = (edge.x - centre.x) * part;
    const float a = dialDegrees * 0.017453292f;
    // Sine goes to x and cosine to y because the angle starts at 12 and runs clockwise: 0 degrees
    // points up and 90 degrees points right, at the 3.
    return centre + engine::Vector2{radius * std::sin(a), radius * std::cos(a)};
  }
};

TEST_F(ClockDemoTest, TheClockAtThreeHalfPastTwelveAndAQuarterToTen) {
  Open(1280, 720);
  struct Time {
    std::uint32_t hours, minutes;
    const char* golden;
  };
  for (const Time& time : {Time{3, 0, "clock_demo_3_00"}, Time{12, 30, "clock_demo_12_30"},
                           Time{9, 45, "clock_demo_9_45"}}) {
    driver->ShowTime(time.hours, time.minutes);
    // The new time has to be drawn before the pixels are read.
    Frames(1);
    EXPECT_TRUE(testing_support::MatchesGolden(backend.ReadPixels(), time.golden)) << time.golden;
  }
}

TEST_F(ClockDemoTest, DraggingTheMinuteHandTurnsTheClockAndTheHourFollowsPastTwelve) {
  Open(1280, 720);
  // A minute is 6 degrees, so 50 minutes put the hand at 300 on the dial, where the mouse takes
  // it.
  driver->ShowTime(3, 50);
  Frames(1);

  // Take the minute hand at 50 past and drag it clockwise over 12 to 5 past.
  backend.MouseDown(OnDial(300, 0.7f));
  Frames(1);
  // The drag goes in small moves, so the passage over 12 shows as 345 to 10. It ends at 30
  // degrees, minute 5, and having passed 12 it carries the hour from 3 to 4.
  for (float dial : {320.0f, 345.0f, 10.0f, 30.0f}) {
    backend.MouseMove(OnDial(dial, 0.7f));
    Frames(1);
  }
  backend.MouseUp(OnDial(30, 0.7f));
  Frames(1);
  EXPECT_EQ(clock->Minutes(), 5u);
  EXPECT_EQ(clock->Hours(), 4u);

  // A finger on the hour hand takes it, and only it.
  const float hourDial = 90.0f - clock->HoursAngle();
  backend.TouchDown(7, OnDial(hourDial, 0.35f));
  Frames(1);
  // An hour is 30 degrees, so 60 degrees move the hand from 4 to 6 while the minutes stay at 5.
  backend.TouchMove(7, OnDial(hourDial + 60.0f, 0.35f));
  Frames(1);
  backend.TouchUp(7, OnDial(hourDial + 60.0f, 0.35f));
  Frames(1);
  EXPECT_EQ(clock->Hours(), 6u);
  EXPECT_EQ(clock->Minutes(), 5u);
}

// It must look right on a wide phone and on a 4:3 tablet: scaled, nothing cut off.
TEST_F(ClockDemoTest, FitsWideAndSquareScreens) {
  for (const auto& [width, height, name] :
       {std::tuple{2340, 1080, "clock_demo_wide"}, std::tuple{1024, 768, "clock_demo_4_3"}}) {
    SCOPED_TRACE(name);
    // Resources keep the textures of the renderer that loaded them: one each.
    engine::Resources ownResources(std::filesystem::path(HICKORY_SOURCE_DIR) / "assets");
    // Each size gets its own scene and backend, so nothing carries over from one screen to the
    // next.
    engine::Scene other(1);
    engine::headless::HeadlessBackend screen;
    other.SetService<engine::Resources>(&ownResources);
    engine::BackendOptions options;
    options.width = width;
    options.height = height;
    ASSERT_TRUE(screen.Open(other, options));
    ASSERT_TRUE(hickory::app::BuildClockDemo(other));
    for (int i = 0; i < 2; ++i) {
      screen.BeginFrame(other);
      other.Step(screen.FrameSeconds());
      screen.EndFrame(other);
    }
    // The whole face lies on the screen.
    Clock* wideClock = other.FindComponent<Clock>();
    const engine::Rect bounds = wideClock->FaceCollider->Bounds();
    // Two opposite corners are enough: if both lie on the screen, so does the rectangle between
    // them, and the face with it.
    const engine::Vector2 low = toolkit::ScreenSpace::WorldToScreenPoint(other, {bounds.XMin(), bounds.YMin(), 0});
    const engine::Vector2 high = toolkit::ScreenSpace::WorldToScreenPoint(other, {bounds.XMax(), bounds.YMax(), 0});
    EXPECT_GE(low.x, 0.0f);
    EXPECT_GE(low.y, 0.0f);
    EXPECT_LE(high.x, static_cast<float>(width));
    EXPECT_LE(high.y, static_cast<float>(height));
    EXPECT_TRUE(testing_support::MatchesGolden(screen.ReadPixels(), name));
    // TearDown closes only the fixture's backend, so this one is closed here while its scene still
    // exists.
    screen.Close(other);
  }
}

}  // namespace
