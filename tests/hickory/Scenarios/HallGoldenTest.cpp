#include <gtest/gtest.h>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/Hall/Elevator.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Scene/HallScene.h"
#include "tests/hickory/Scenarios/HallPlayer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"

namespace {

using hickory::HallPage;
using hickory::testing::GameHarness;
using hickory::testing::HallPlayer;
using hickory::testing::HarnessOptions;
using testing_support::MatchesGolden;

constexpr double kCheeringOver = 2.0;

HarnessOptions InTheHall() {
  HarnessOptions options;
  options.page = "hall";
  return options;
}

class HallGolden : public ::testing::Test {
 protected:
  void SetUp() override { hickory::TimeGamePageBase::NeedHeloIntro = true; }
};

TEST_F(HallGolden, TheRoomZoomedOut) {
  GameHarness game(InTheHall());
  HallPlayer player(game);
  // Shown and settled, before the mouse's first word.
  ASSERT_TRUE(game.WaitUntil([&] { return player.Page().IsActiv; }, 3.0));
  game.Seconds(0.5);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "hall_zoomed_out"));
}

TEST_F(HallGolden, TheClockZoomedInWithAQuestionAsked) {
  GameHarness game(InTheHall());
  HallPlayer player(game);
  ASSERT_TRUE(player.WaitForAskedTime());
  // The opening words are drawn at random: wait for the mouse to finish asking.
  hickory::Mouse& mouse = *player.Page().Mouse;
  ASSERT_TRUE(game.WaitUntil([&] { return !mouse.IsSpeaking(); }, 6.0));
  game.Frame();
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "hall_zoomed_in_question"));
}

TEST_F(HallGolden, TwoBatteriesPlacedAndTheLiftHalfWayUp) {
  GameHarness game(InTheHall());
  HallPlayer player(game);
  HallPage& page = player.Page();
  ASSERT_TRUE(player.PlayTaskAndFillSlot(0));
  ASSERT_TRUE(player.PlayTaskAndFillSlot(2));
  ASSERT_TRUE(player.PlayTask());
  ASSERT_TRUE(player.WaitForBattery());
  // The mouse's idling is drawn at random: stopped, and what it had begun,
  // the cheering and the last battery's line are over.
  page.Mouse->StopRegularAnimations();
  ASSERT_TRUE(game.WaitUntil([&] { return !page.Mouse->IsSpeaking(); }, 10.0));
  game.Seconds(kCheeringOver);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "hall_two_batteries"));

  player.DragBatteryToSlot(1);
  ASSERT_TRUE(page.IsLiftRising());
  page.Mouse->StopRegularAnimations();
  game.Seconds(1.0);
  // Held at the clip's middle: the ride's first frame follows the page's
  // loading, which the wall clock times, so the frames do not fall on the same
  // clip times in every run.
  page.Elevator->Animation->Stop();
  hickory::HallScene::LiftClip()->Sample(page.Elevator->Object(), hickory::HallScene::kRideSeconds / 2.0f);
  game.Frame();
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "hall_lift_half_way"));
}

}  // namespace
