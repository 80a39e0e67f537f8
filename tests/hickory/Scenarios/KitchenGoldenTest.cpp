#include <gtest/gtest.h>

#include "hickory/Mouse.h"
#include "hickory/Pages/KitchenPage.h"
#include "tests/hickory/Scenarios/KitchenPlayer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"

namespace {

using hickory::KitchenPage;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::KitchenPlayer;
using testing_support::MatchesGolden;

HarnessOptions InTheKitchen() {
  HarnessOptions options;
  options.page = "kitchen";
  return options;
}

TEST(KitchenGolden, TheRoomZoomedOut) {
  GameHarness game(InTheKitchen());
  KitchenPlayer player(game);
  // Shown and settled, before the mouse's first word.
  ASSERT_TRUE(game.WaitUntil([&] { return player.Page().IsActiv; }, 3.0));
  game.Seconds(0.5);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "kitchen_zoomed_out"));
}

TEST(KitchenGolden, TheClockZoomedInWithAQuestionAsked) {
  GameHarness game(InTheKitchen());
  KitchenPlayer player(game);
  ASSERT_TRUE(player.WaitForQuestion());
  // The opening words are drawn at random: wait for the mouse to finish asking,
  // which is well before the hour hand's hint comes.
  hickory::Mouse& mouse = *player.Page().Mouse;
  ASSERT_TRUE(game.WaitUntil([&] { return !mouse.IsSpeaking(); }, 5.0));
  game.Frame();
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "kitchen_zoomed_in_question"));
}

TEST(KitchenGolden, TheOpenJar) {
  GameHarness game(InTheKitchen());
  KitchenPlayer player(game);
  KitchenPage& page = player.Page();
  for (std::size_t lock = 0; lock < page.ClockLocks.size(); ++lock) {
    ASSERT_TRUE(player.PlayTask());
    ASSERT_TRUE(player.WaitForKey());
    player.DragKeyToCurrentLock();
    // The mouse's idling is drawn at random; it is done by the time the jar is open.
    if (lock + 1 == page.ClockLocks.size()) page.Mouse->StopRegularAnimations();
    ASSERT_TRUE(player.WaitForLockOnFloor(lock));
  }
  ASSERT_TRUE(game.WaitForClip("cheesesexposed", 10.0));
  game.Seconds(0.5);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "kitchen_open_jar"));
}

}  // namespace
