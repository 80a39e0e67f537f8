/*
 * Plays visits to the digital-clock page and checks its two hints, the guiding hand and the spoken
 * one, while the page is shown and after it is left. A fixture starts a game directly on that page
 * and keeps pointers to the page and its display. The tests then let game time pass, press buttons
 * or navigate to the pantry, and read the outcome from widgets, options and played clips.
 */
#include <gtest/gtest.h>

#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/DigitalClock/DigitalClock.h"
#include "hickory/Pages/DigitalClockPage.h"
#include "hickory/Pages/HandHint.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"
#include "toolkit/SpriteWidget.h"

namespace {

using hickory::DigitalClockPage;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::WaitForPage;

HarnessOptions AtTheDigitalClock() {
  HarnessOptions options;
  options.page = "digitalclock";
  return options;
}

class VisitDigitalClockTest : public ::testing::Test {
 protected:
  // The pointers are looked up once and stay usable after another page is shown: the tests that
  // leave for the pantry still read the hidden page through them.
  VisitDigitalClockTest() : game(AtTheDigitalClock()) {
    EXPECT_TRUE(WaitForPage(game, "DigitalClockPage"));
    page = game.Scene().Find("DigitalClockPage")->GetComponent<DigitalClockPage>();
    display = page->DigitalClock.Get();
  }

  int HandsShown() { return static_cast<int>(game.Scene().FindComponents<hickory::HandHint>(false).size()); }

  GameHarness game;
  DigitalClockPage* page = nullptr;
  hickory::DigitalClock* display = nullptr;
};

TEST_F(VisitDigitalClockTest, TheFirstVisitsHandStepsTheMinutesUpAndDownAndPressesOk) {
  const int minutes = display->Minutes;
  EXPECT_TRUE(page->IsHintHandShown());
  ASSERT_TRUE(game.WaitUntil([&] { return hickory::Application::AppOptions->DigitalClockHintShowed(); }, 15.0));
  EXPECT_EQ(display->Minutes, minutes) << "two steps up and two down end where they started";
  EXPECT_TRUE(game.Played("Act.DigitalClockok button"));
  for (const std::string& clip : game.PlayedClips()) {
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // would mean that the clip's name begins with this word.
    EXPECT_NE(clip.rfind("Praise", 0), 0u) << "the hand's ok press does not judge the answer";
    EXPECT_NE(clip.rfind("Incorrect", 0), 0u) << "the hand's ok press does not judge the answer";
  }
  game.Frames(2);
  EXPECT_EQ(HandsShown(), 0);
}

TEST_F(VisitDigitalClockTest, TheSpokenHintComesAfterASecondAndOnceMoreFourteenSecondsLater) {
  // The hint's first tick counts from when the page is shown, which WaitForPage already passed.
  const auto starts = [&] { return game.Audio().StartsOf("digital_intro"); };
  ASSERT_TRUE(game.WaitUntil([&] { return !starts().empty(); }, 2.0));
  // If the first hint starts at 1 s, the second comes at 15 s and this wait ends near 31 s. A
  // third at the same spacing, at 29 s, would fall inside it and break the count of two.
  game.Seconds(30.0);
  ASSERT_EQ(starts().size(), 2u);
  EXPECT_NEAR(starts()[1] - starts()[0], 14.0, 0.1);
}

TEST_F(VisitDigitalClockTest, PressingAButtonEndsTheHandAndTheSpokenHintAndLeavesNoButtonPressed) {
  game.Seconds(0.9);
  ASSERT_TRUE(page->IsHintHandShown());
  game.Tap(game.ScreenPointOf(display->PlusHours->Object()));
  EXPECT_FALSE(page->IsHintHandShown());
  EXPECT_TRUE(hickory::Application::AppOptions->DigitalClockHintShowed());
  game.Frames(2);
  EXPECT_EQ(HandsShown(), 0);
  EXPECT_EQ(display->PlusMinutes->SpriteName(), "PlusButton");
  EXPECT_EQ(display->MinusMinutes->SpriteName(), "MinusButton");
  // Covers the times at which both spoken hints would have come. The tap was made before the first
  // was due, so the clip must be missing from the whole run.
  game.Seconds(20.0);
  EXPECT_FALSE(game.Played("digital_intro"));
}

TEST_F(VisitDigitalClockTest, LeavingDuringTheHandHintRemovesTheHandAndRestoresTheButtons) {
  // Mid-press of the second stage: the hand holds minus down.
  ASSERT_TRUE(game.WaitUntil([&] { return display->MinusMinutes->SpriteName() == "MinusButton_Pressed"; }, 6.0));
  auto* navigation = tovrin::EntryPointBase::NavigationController;
  navigation->NavitageTo(*game.Scene().Find("PantryPage")->GetComponent<tovrin::NavigationControl>());
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  EXPECT_EQ(HandsShown(), 0);
  EXPECT_FALSE(page->IsHintHandShown());
  EXPECT_EQ(display->MinusMinutes->SpriteName(), "MinusButton");
  EXPECT_EQ(display->PlusMinutes->SpriteName(), "PlusButton");
  EXPECT_EQ(page->SubmitButton->SpriteName(), "OkButton");
}

TEST_F(VisitDigitalClockTest, AButtonHeldWhenThePageIsLeftIsLetGo) {
  // Ends the hand hint first, so that the next button is held by the finger and not by the hand.
  game.Tap(game.ScreenPointOf(display->PlusHours->Object()));
  game.TouchDown(game.ScreenPointOf(display->PlusMinutes->Object()));
  game.Seconds(0.5);
  ASSERT_TRUE(display->PressedButton);
  tovrin::EntryPointBase::NavigationController->NavitageTo(
      *game.Scene().Find("PantryPage")->GetComponent<tovrin::NavigationControl>());
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  EXPECT_FALSE(display->PressedButton);
  // Read after leaving, since the half-second hold may itself have moved the minutes. From here
  // neither a finger still down for three seconds nor its release may change them.
  const int minutes = display->Minutes;
  game.Seconds(3.0);
  game.TouchUp({0, 0});
  EXPECT_EQ(display->Minutes, minutes);
}

}  // namespace
