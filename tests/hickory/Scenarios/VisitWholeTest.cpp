/*
 * Plays one continuous visit through the game: menu, game choice, kitchen, pantry, digital clock,
 * back to the pantry, and then out by the back key. One GameHarness carries the scene, the stored
 * values, the log and the played clips through all of it, and KitchenPlayer acts on the kitchen
 * page on top of that harness. Each stage needs what the one before it left behind, such as the
 * cheese won in the kitchen, so the steps cannot be reordered or run alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/DigitalClockPage.h"
#include "hickory/Pages/KitchenPage.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/TimeGamePageBase.h"
#include "tests/hickory/Scenarios/KitchenPlayer.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::KitchenPlayer;
using hickory::testing::kPageChange;
using hickory::testing::On;
using hickory::testing::ShownPage;
using hickory::testing::TapOn;
using hickory::testing::WaitForPage;

class VisitWholeTest : public ::testing::Test {
 protected:
  // The kitchen's three tasks, each ended by the key on its lock.
  static void PlayTheKitchen(GameHarness& game, KitchenPlayer& player) {
    hickory::KitchenPage& page = player.Page();
    // One task belongs to each lock, and the order within a round is fixed: the task is solved,
    // the bird brings the key, and the key is dragged to the current lock. Waiting for that lock
    // to land keeps the next task from starting on a kitchen that is still busy.
    for (std::size_t lock = 0; lock < page.ClockLocks.size(); ++lock) {
      ASSERT_TRUE(player.PlayTask()) << "task " << lock + 1;
      ASSERT_TRUE(player.WaitForKey()) << "the bird brought no key after task " << lock + 1;
      // The hand's demonstration is awaited just for the first lock, and not when the drag hint is
      // already on screen.
      if (lock == 0 && !page.IsDragHintShown()) {
        ASSERT_TRUE(player.WaitForKeyDemonstration()) << "the hand did not show the key's way";
      }
      player.DragKeyToCurrentLock();
      ASSERT_TRUE(player.WaitForLockOnFloor(lock)) << "lock " << lock + 1 << " did not fall";
    }
    ASSERT_TRUE(game.WaitForClip("cheesesexposed", 10.0)) << "the cheese was never announced";
  }
};

TEST_F(VisitWholeTest, MenuKitchenPantryDigitalClockAndBackToThePantry) {
  GameHarness game;
  game.Seconds(kPageChange);
  ASSERT_EQ(ShownPage(), "MenuPage");
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  ASSERT_EQ(ShownPage(), "SelectGamePage");
  // The pantry is not offered before any cheese is won. The same button is checked again near the
  // end, when it has to be active.
  EXPECT_FALSE(On(game, "SelectGamePage", "GameLayout/PantryButton")->ActiveSelf());
  TapOn(game, "SelectGamePage", "GameLayout/KitchenButton");
  ASSERT_TRUE(WaitForPage(game, "KitchenPage"));

  KitchenPlayer player(game);
  PlayTheKitchen(game, player);
  // A failed ASSERT inside PlayTheKitchen returns from that helper alone, so without this check
  // the test would go on into a pantry that never opens.
  if (HasFatalFailure()) return;

  // The pantry, with the piece the kitchen won blinking onto shelf 1.
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  auto& pantry = *game.Scene().Find("PantryPage")->GetComponent<hickory::PantryPage>();
  // The page can be on screen before its cheese may be dragged, so the drag below has to wait for
  // this flag.
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.CanDragCheese; }, 5.0));
  EXPECT_EQ(game.Store().GetInt("Shelf1CheeseCountValue"), 1);
  EXPECT_EQ(game.Store().GetInt("ShowPantryButtonValue"), 1);
  EXPECT_TRUE(game.Played("pantry1_1")) << "the first piece is greeted with its own line";
  const auto& stack = tovrin::NavigationControllerBase::Pages;
  // Entries of the page stack can be empty, hence the null check before the name is read.
  EXPECT_TRUE(std::none_of(stack.begin(), stack.end(),
                           [](const auto& page) { return page && page->Object().Name() == "KitchenPage"; }))
      << "going back from the pantry skips the solved kitchen";

  hickory::testing::DragCheeseToMouse(game, "Place1_1");
  ASSERT_TRUE(WaitForPage(game, "DigitalClockPage"));
  auto& digital = *game.Scene().Find("DigitalClockPage")->GetComponent<hickory::DigitalClockPage>();
  hickory::testing::AnswerDigitalClock(game, digital);
  // The count is already 0 here, before the wait for the eating sound: the answer takes the piece
  // off the shelf, not the end of the animation.
  EXPECT_EQ(game.Store().GetInt("Shelf1CheeseCountValue"), 0);
  ASSERT_TRUE(game.WaitForClip("mouse eating chewing the cheese", 20.0)) << "the mouse did not eat";
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  EXPECT_FALSE(On(game, "PantryPage", "GameLayout/Stand/Place1_1")->ActiveSelf());

  // The back key walks down the stack to the menu, and quits there.
  game.PressBack();
  ASSERT_TRUE(WaitForPage(game, "SelectGamePage"));
  EXPECT_TRUE(On(game, "SelectGamePage", "GameLayout/PantryButton")->ActiveSelf())
      << "the pantry stays offered after all its cheese was eaten";
  game.PressBack();
  ASSERT_TRUE(WaitForPage(game, "MenuPage"));
  // Checked before the last press, so that a quit logged by one of the first two presses cannot
  // pass for the one expected from the menu.
  EXPECT_FALSE(game.Log().Contains("quit"));
  game.PressBack();
  game.Frames(2);
  EXPECT_TRUE(game.Log().Contains("quit"));
}

}  // namespace
