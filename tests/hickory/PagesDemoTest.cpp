/*
 * Plays the pages demo through a game harness and checks which page is shown, when the loading
 * screen is up, and how chosen frames compare with stored pictures. A test finds a button by page
 * and name, turns it into a screen point and taps that point, so the input goes through the screen
 * as a player's would. Navigation takes time, so a tap is followed by a wait until the controller
 * is idle before the new page's name is checked. The mid-slide and loading pictures are taken
 * before that wait, while the change is still running.
 */
#include <gtest/gtest.h>

#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/SplashScreen/SplashScreenPageBase.h"
#include "TovrinLib/Toolkit/ChildLock/UIChildLockBannerBalloon.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "engine/Scene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"
#include "toolkit/Panel.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using tovrin::EntryPointBase;

// The pages demo, played the way a person clicks through it, with the
// frame's goldens taken on the way.
class PagesDemoTest : public ::testing::Test {
 protected:
  static HarnessOptions Options(bool splash) {
    HarnessOptions options;
    options.demo = "pages";
    options.splash = splash;
    options.width = 640;
    options.height = 360;
    return options;
  }

  engine::SceneObject& Page(GameHarness& game, const std::string& name) {
    engine::SceneObject* page = game.Scene().Find(name);
    EXPECT_NE(page, nullptr) << name;
    return *page;
  }
  // A missing button records a failure and yields a default point, so the test runs on and reports
  // what follows.
  engine::Vector2 Where(GameHarness& game, const std::string& page, const std::string& button) {
    engine::SceneObject* object = Page(game, page).FindChild(button);
    EXPECT_NE(object, nullptr) << page << "/" << button;
    return object ? game.ScreenPointOf(*object) : engine::Vector2{};
  }
  // With no active page the text "(none)" makes a comparison fail readably instead of reading
  // through a null pointer.
  static std::string Shown() {
    auto* page = EntryPointBase::NavigationController->ActivPage();
    return page ? page->Object().Name() : std::string("(none)");
  }
  static bool Idle() { return !EntryPointBase::NavigationController->IsNavigationRan(); }
  // Loading is tested for null first, so this is also false when there is no loading screen
  // object.
  static bool LoadingShown() { return EntryPointBase::Loading && EntryPointBase::Loading->ActiveSelf(); }
};

TEST_F(PagesDemoTest, TheSplashShowsAtStartThenFadesOverTheFirstPage) {
  GameHarness game(Options(true));
  game.Frames(2);
  ASSERT_NE(game.Scene().Find("Splash Screen"), nullptr);
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "frame_splash_start"));

  // 3.5 s of show time; then 0.15 s into the 0.3 s fade.
  auto* panel = game.Scene().Find("Splash Screen")->GetComponent<toolkit::Panel>();
  // Alpha dropping below 1 marks the start of the fade; the 4.0 s limit leaves half a second
  // beyond the show time.
  ASSERT_TRUE(game.WaitUntil([&] { return panel->Alpha() < 1.0f; }, 4.0));
  game.Frames(8);
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "frame_splash_mid_fade"));

  // A further 0.3 s is a whole fade on top of the frames already run, so the splash object must be
  // gone from the scene, and the panel pointer must not be used from here on.
  game.Seconds(0.3);
  EXPECT_EQ(game.Scene().Find("Splash Screen"), nullptr);
  EXPECT_EQ(Shown(), "Page 1");
}

TEST_F(PagesDemoTest, ClickingThroughThreePagesAndBack) {
  GameHarness game(Options(false));
  game.Seconds(1.2);
  EXPECT_EQ(Shown(), "Page 1");

  // A slide to page 2, caught half way.
  game.Tap(Where(game, "Page 1", "Next"));
  game.Frames(8);
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "frame_page_mid_slide"));
  ASSERT_TRUE(game.WaitUntil(Idle, 1.0));
  EXPECT_EQ(Shown(), "Page 2");

  // On to page 3 behind the loading screen.
  game.Tap(Where(game, "Page 2", "Next"));
  // Checked straight after the tap, because the loading screen is hidden again once the navigation
  // has ended.
  EXPECT_TRUE(LoadingShown());
  game.Frames(2);
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "frame_loading_screen"));
  ASSERT_TRUE(game.WaitUntil(Idle, 2.0));
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(Shown(), "Page 3");

  // Back with the page's button, then with the Escape key, then home from page 3.
  game.Tap(Where(game, "Page 3", "Back"));
  ASSERT_TRUE(game.WaitUntil(Idle, 1.0));
  EXPECT_EQ(Shown(), "Page 2");
  game.PressBack();
  ASSERT_TRUE(game.WaitUntil(Idle, 1.0));
  EXPECT_EQ(Shown(), "Page 1");

  // Go forward twice again so that Home is pressed with two pages behind it.
  game.Tap(Where(game, "Page 1", "Next"));
  ASSERT_TRUE(game.WaitUntil(Idle, 1.0));
  game.Tap(Where(game, "Page 2", "Next"));
  ASSERT_TRUE(game.WaitUntil(Idle, 2.0));
  game.Tap(Where(game, "Page 3", "Home"));
  ASSERT_TRUE(game.WaitUntil(Idle, 1.0));
  EXPECT_EQ(Shown(), "Page 1");
  // Home has to drop the pages in between, not just show the first: with one entry left, the next
  // Back quits instead of returning to page 2.
  EXPECT_EQ(tovrin::NavigationControllerBase::Pages.size(), 1u);

  // Back on the first page ends the game.
  game.PressBack();
  EXPECT_TRUE(game.Scene().Platform().QuitRequested());
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "quit"));
}

TEST_F(PagesDemoTest, TheLockedButtonOpensOnlyAfterATwoSecondHold) {
  GameHarness game(Options(false));
  game.Seconds(1.2);
  const engine::Vector2 locked = Where(game, "Page 1", "Grown-ups");

  // A plain tap is too short to unlock; the three seconds after it would reveal a page opened
  // late.
  game.Tap(locked);
  game.Seconds(3.0);
  EXPECT_EQ(Shown(), "Page 1");

  game.TouchDown(locked);
  game.Seconds(1.0);
  ASSERT_NE(tovrin::UIButtonLockableBase::CurrentBanner(), nullptr);
  // 1.0 s and 1.1 s make 2.1 s of holding, just past the two seconds needed, with the finger still
  // down.
  game.Seconds(1.1);
  // Either state proves the unlock: the navigation may still be behind its loading screen or
  // already have arrived.
  EXPECT_TRUE(LoadingShown() || Shown() == "Page 3");
  game.TouchUp(locked);
  ASSERT_TRUE(game.WaitUntil(Idle, 2.0));
  EXPECT_EQ(Shown(), "Page 3");
}

TEST_F(PagesDemoTest, TheBannerPointsInFromEachCorner) {
  GameHarness game(Options(false));
  game.Seconds(1.2);
  game.Tap(Where(game, "Page 1", "Next"));
  ASSERT_TRUE(game.WaitUntil(Idle, 1.0));

  for (const char* corner : {"LeftTop", "RightTop", "LeftBottom", "RightBottom"}) {
    SCOPED_TRACE(corner);
    // For "LeftTop" this is the button "Hold LeftTop", and the picture compared below is
    // "frame_banner_LeftTop".
    const engine::Vector2 at = Where(game, "Page 2", std::string("Hold ") + corner);
    game.TouchDown(at);
    game.Seconds(1.0);  // the count shows 2
    auto* banner = dynamic_cast<tovrin::UIChildLockBannerBalloon*>(tovrin::UIButtonLockableBase::CurrentBanner());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Seconds->SpriteName(), "2");
    EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), std::string("frame_banner_") + corner));
    // Letting go after about one second stays short of the unlock, so page 2 is still shown after
    // all four corners.
    game.TouchUp(at);
    game.Frame();
  }
  EXPECT_EQ(Shown(), "Page 2");
}

}  // namespace
