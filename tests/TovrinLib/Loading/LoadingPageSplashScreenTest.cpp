/*
 * Steps a small scene frame by frame and counts how often the splash screen runs OnRenderFirstly.
 * The fixture starts with the object inactive, so a showing begins when a test activates it or
 * calls ResetCounters on a shown screen. One frame only draws the screen and the next one brings
 * the call, hence the pairs of checks around Frames(1).
 */
#include <gtest/gtest.h>

#include "TovrinLib/Core/Loading/LoadingPageSplashScreen.h"
#include "engine/Scene.h"

namespace {

// The screen's callback comes once per showing, in the first frame update
// after it has been drawn.
class LoadingPageSplashScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.OnRenderFirstly = [this] { ++calls; };
    object.SetActive(false);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(1.0 / 60.0);
  }

  int calls = 0;
  // Must stay above object and screen: members are built in declaration order, and both are
  // references obtained through the scene.
  engine::Scene scene{1};
  engine::SceneObject& object = scene.CreateObject("Loading Page");
  tovrin::LoadingPageSplashScreen& screen = object.AddComponent<tovrin::LoadingPageSplashScreen>();
};

TEST_F(LoadingPageSplashScreenTest, RunsOnceAfterTheFirstDrawnFrameOfEachShowing) {
  object.SetActive(true);
  Frames(1);  // its first frame: started, then drawn
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(10);
  EXPECT_EQ(calls, 1);  // still shown: no second call

  object.SetActive(false);
  object.SetActive(true);
  Frames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(LoadingPageSplashScreenTest, HiddenBeforeItWasDrawnItNeverCallsAndCountsFromZeroNextTime) {
  object.SetActive(true);
  object.SetActive(false);
  Frames(5);
  EXPECT_EQ(calls, 0);

  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(LoadingPageSplashScreenTest, ResettingAShownScreenStartsANewShowing) {
  object.SetActive(true);
  Frames(3);
  ASSERT_EQ(calls, 1);
  screen.ResetCounters();
  Frames(1);
  EXPECT_EQ(calls, 1);  // it has to be drawn first
  Frames(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(LoadingPageSplashScreenTest, ACallbackThatShowsTheScreenAgainGetsItsOwnCall) {
  screen.OnRenderFirstly = [this] {
    ++calls;
    // Without this guard each call would start another showing, and the count would go on rising
    // past 2.
    if (calls == 1) screen.ResetCounters();
  };
  object.SetActive(true);
  Frames(2);
  EXPECT_EQ(calls, 1);
  Frames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(LoadingPageSplashScreenTest, AnEmptyCallbackIsSkipped) {
  screen.OnRenderFirstly = nullptr;
  object.SetActive(true);
  EXPECT_NO_THROW(Frames(3));
}

}  // namespace
