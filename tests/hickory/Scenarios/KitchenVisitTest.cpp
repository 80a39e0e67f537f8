/*
 * Plays the kitchen from the first question to the pantry in three ways: by touch, with a task
 * manager that frees the minute hand, and with the desktop mouse. All three share PlayToThePantry,
 * which works through the locks one by one; each test sets up its variation before calling it and
 * checks the delivery afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/Kitchen/Jar.h"
#include "hickory/Pages/Kitchen/Lock.h"
#include "hickory/Pages/KitchenPage.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/TasksManagers/KitchenTasksManager.h"
#include "tests/hickory/Scenarios/KitchenPlayer.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::KitchenPage;
using hickory::testing::VoiceLinesToReveal;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::KitchenPlayer;

HarnessOptions InTheKitchen() {
  HarnessOptions options;
  options.page = "kitchen";
  return options;
}

class KitchenVisit : public ::testing::Test {
 protected:
  // Three tasks, each ended by the key on its lock, and the way to the pantry.
  void PlayToThePantry(GameHarness& game, KitchenPlayer& player) {
    KitchenPage& page = player.Page();
    for (std::size_t lock = 0; lock < page.ClockLocks.size(); ++lock) {
      ASSERT_TRUE(player.PlayTask()) << "task " << lock + 1;
      ASSERT_TRUE(player.WaitForKey()) << "the bird brought no key after task " << lock + 1;
      // The first key is left alone until the hand has shown its way, unless that hint was already
      // given. The first test later expects KitchenDragHintShownValue to be 1.
      if (lock == 0 && !page.IsDragHintShown()) {
        ASSERT_TRUE(player.WaitForKeyDemonstration()) << "the hand did not show the key's way";
      }
      player.DragKeyToCurrentLock();
      ASSERT_TRUE(player.WaitForLockOnFloor(lock)) << "lock " << lock + 1 << " did not fall";
    }
    ASSERT_TRUE(game.WaitForClip("cheesesexposed", 10.0)) << "the cheese was never announced";
    // The pantry is tested for null first, as the wait polls this condition again and again while
    // the page may not be there.
    ASSERT_TRUE(game.WaitUntil([&] { return player.Pantry() && player.Pantry()->IsActiv; }, 15.0))
        << "the game did not go on to the pantry";
  }
};

TEST_F(KitchenVisit, ThreeTasksOpenTheJarAndTheCheeseGoesToThePantry) {
  GameHarness game(InTheKitchen());
  KitchenPlayer player(game);
  KitchenPage& page = player.Page();
  PlayToThePantry(game, player);
  // A failed ASSERT in PlayToThePantry returns only from that helper, so the test has to stop
  // itself here; otherwise it would go on to check a visit that never finished.
  if (HasFatalFailure()) return;

  EXPECT_EQ(player.Pantry()->ReceivedCheeseKind(), 1);
  EXPECT_EQ(player.Pantry()->DeliveriesCount(), 1);
  EXPECT_EQ(game.Store().GetInt("Shelf1CheeseCountValue"), 1);

  // Every lock lies open on the floor, and the cover has swung off the jar.
  for (const auto& lock : page.ClockLocks) {
    EXPECT_EQ(lock->View->SpriteName(), lock->Prefix + "5");
    EXPECT_NEAR(lock->Object().LocalPosition().y, lock->EndPosition.y, 0.01f);
  }
  EXPECT_FALSE(page.Jar->Mount->Object().ActiveSelf());
  EXPECT_NEAR(page.Jar->Cover->Object().LocalPosition().x, page.Jar->TargetXPositiont, 0.01f);

  const std::vector<std::string> expected{"intro", "intro1_1", "time1", "task1_1", "task1_2", "task1_3",
                                          "cheesesexposed"};
  // Compares the whole list in order, so a line that is missing, repeated or spoken too early
  // fails just as a wrong one does.
  EXPECT_EQ(VoiceLinesToReveal(game), expected);
  EXPECT_EQ(game.Store().GetInt("KitchenHintShownValue"), 1);
  EXPECT_EQ(game.Store().GetInt("KitchenDragHintShownValue"), 1);
}

TEST_F(KitchenVisit, AFreeMinuteHandCarriesTheHourRoundTheDial) {
  GameHarness game(InTheKitchen());
  KitchenPlayer player(game);
  KitchenPage& page = player.Page();
  // A host's task manager that lets the child turn the minute hand.
  auto tasks = std::make_shared<hickory::KitchenTasksManager>(game.Scene().Random());
  tasks->CanMoveMinutesArrow = true;
  // Must come before play starts, so that the first task is already set by this manager. It draws
  // from the scene's own random source.
  page.SetTasksManager(tasks);

  PlayToThePantry(game, player);
  if (HasFatalFailure()) return;
  EXPECT_EQ(player.Pantry()->ReceivedCheeseKind(), 1);
  EXPECT_EQ(game.Store().GetInt("Shelf1CheeseCountValue"), 1);
}

TEST_F(KitchenVisit, TheMouseOfADesktopPlaysItAsAFingerDoes) {
  GameHarness game(InTheKitchen());
  KitchenPlayer player(game);
  // Set before the first step, so that the whole visit, clock hands and keys alike, is played with
  // the mouse.
  player.UseMouse = true;
  PlayToThePantry(game, player);
  if (HasFatalFailure()) return;
  EXPECT_EQ(player.Pantry()->ReceivedCheeseKind(), 1);
}

}  // namespace
