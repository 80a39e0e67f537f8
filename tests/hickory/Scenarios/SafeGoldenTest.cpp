#include <gtest/gtest.h>

#include "hickory/Mouse.h"
#include "hickory/Pages/Safe/CheeseMachine.h"
#include "hickory/Pages/SafePage.h"
#include "tests/hickory/Scenarios/SafePlayer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"

namespace {

using hickory::SafePage;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::SafePlayer;
using testing_support::MatchesGolden;

HarnessOptions InTheSafeRoom() {
  HarnessOptions options;
  options.page = "SafeRoom";
  return options;
}

class SafeGolden : public ::testing::Test {
 protected:
  void SetUp() override { hickory::TimeGamePageBase::NeedHeloIntro = true; }

  // Until the mouse has said its line: its words are drawn at random.
  static bool Quiet(GameHarness& game, SafePage& page) {
    return game.WaitUntil([&] { return !page.Mouse->IsSpeaking(); }, 10.0);
  }
};

TEST_F(SafeGolden, TheRoomZoomedOut) {
  GameHarness game(InTheSafeRoom());
  SafePlayer player(game);
  // Shown and settled, before the mouse's first word.
  ASSERT_TRUE(game.WaitUntil([&] { return player.Page().IsActiv; }, 3.0));
  game.Seconds(0.5);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "safe_zoomed_out"));
}

TEST_F(SafeGolden, TheSecondSafesClockZoomedInWithAQuestionAsked) {
  GameHarness game(InTheSafeRoom());
  SafePlayer player(game);
  ASSERT_TRUE(player.PlaySafe());
  ASSERT_TRUE(player.WaitForAskedTime());
  ASSERT_EQ(player.Page().IndexCurrentSafe, 1);
  ASSERT_TRUE(Quiet(game, player.Page()));
  game.Frame();
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "safe_zoomed_in_second"));
}

TEST_F(SafeGolden, AnOpenSafeWithItsCoin) {
  GameHarness game(InTheSafeRoom());
  SafePlayer player(game);
  ASSERT_TRUE(player.PlayTask());
  ASSERT_TRUE(player.WaitForCoin());
  ASSERT_TRUE(player.WaitForCoinDemonstration());
  // The mouse's idling is drawn at random and ticks every few seconds, so
  // how long its lines last decides whether it shows: stopped, and a swing
  // it had begun left to end.
  player.Page().Mouse->StopRegularAnimations();
  ASSERT_TRUE(Quiet(game, player.Page()));
  game.Seconds(2.0);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "safe_open_coin"));
}

TEST_F(SafeGolden, TheMachineZoomedInWithTheCheeseDropping) {
  GameHarness game(InTheSafeRoom());
  SafePlayer player(game);
  SafePage& page = player.Page();
  for (std::size_t safe = 0; safe < page.Safes.size(); ++safe) {
    ASSERT_TRUE(player.PlaySafe());
  }
  hickory::CheeseMachine& machine = *page.CheeseMachine;
  ASSERT_TRUE(game.WaitUntil([&] { return machine.IsDropping(); }, 5.0));
  // Half-way down the window.
  game.Seconds(0.25);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "safe_machine_dropping"));
}

}  // namespace
