/*
 * Leaves the kitchen while the first lock is falling, checks that nothing of that visit goes on,
 * then enters again and plays to the cheese. The same page object serves both visits, so whatever
 * the first leaves behind, such as timers, sprites, positions or indexes, would show in the
 * second. The harness also keeps its clip history across both, which is why sounds are compared
 * with counts taken beforehand.
 */
#include <gtest/gtest.h>

#include <any>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/Pages/Kitchen/Jar.h"
#include "hickory/Pages/Kitchen/Lock.h"
#include "hickory/Pages/KitchenPage.h"
#include "hickory/Pages/PageAtlases.h"
#include "hickory/Pages/PantryPage.h"
#include "tests/hickory/Scenarios/KitchenPlayer.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::KitchenPage;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::KitchenPlayer;

constexpr const char* kLockHitsTheFloor = "Act.1 lock hits the floor";
constexpr const char* kLockUnlocks = "Act.1 lock unlocks";

// The kitchen's own button on the game-selection page does no more than this.
void EnterTheKitchen(GameHarness& game, KitchenPage& kitchen) {
  tovrin::EntryPointBase::NavigationController->NavitageTo(kitchen, std::any());
  game.Frame();
}

TEST(KitchenLeave, LeavingMidFallAndComingBackPlaysAFreshVisitToItsEnd) {
  HarnessOptions options;
  options.page = "pantry";
  GameHarness game(options);
  KitchenPlayer player(game);
  KitchenPage& page = player.Page();
  hickory::PantryPage& pantry = *player.Pantry();
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 5.0));

  EnterTheKitchen(game, page);
  ASSERT_TRUE(player.PlayTask());
  ASSERT_TRUE(player.WaitForKey());
  // Taking the key while the hand shows the way stops the hand.
  ASSERT_TRUE(game.WaitUntil([&] { return page.ItemHandHint() != nullptr; }, 3.0));
  player.DragKeyToCurrentLock();
  EXPECT_EQ(page.ItemHandHint(), nullptr);

  // Half-way down: the shackle is open and the lock is falling.
  const hickory::Lock& first = *page.ClockLocks[0];
  // Falling lowers y, so a lock that starts at 300 passes this test below 200. That is late enough
  // for the shackle to be open and early enough for the lock not to have landed.
  ASSERT_TRUE(game.WaitUntil([&] { return first.Object().LocalPosition().y < first.StartPosition.y - 100.0f; }, 2.0));
  ASSERT_TRUE(first.IsOpening());
  game.PressBack();
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv && !page.Object().ActiveSelf(); }, 3.0));

  // Nothing of the visit runs on: no timer, no storyboard, no hand.
  EXPECT_TRUE(page.GameLayout->GetComponentsInChildren<tovrin::Storyboard>(true).empty());
  // Passing true takes in switched-off objects as well. The page itself is off by now, and a timer
  // under it should be gone, not merely asleep.
  EXPECT_TRUE(page.GameLayout->GetComponentsInChildren<tovrin::DispatcherTimer>(true).empty());
  EXPECT_TRUE(game.Scene().FindComponents<hickory::HandHint>(true).empty());
  EXPECT_FALSE(page.HintHand->IsAnimating());
  EXPECT_EQ(page.IndexCurrentLock, 0) << "the falling lock was not counted";
  // Taken after leaving, so the check is that the number stands still for 3 s, whatever it is.
  const std::size_t thudsWhileAway = game.Audio().StartsOf(kLockHitsTheFloor).size();
  game.Seconds(3.0);
  EXPECT_EQ(game.Audio().StartsOf(kLockHitsTheFloor).size(), thudsWhileAway);
  EXPECT_EQ(pantry.DeliveriesCount(), 0) << "going back brings no cheese";
  EXPECT_FALSE(page.Object().GetComponent<hickory::PageAtlases>()->IsBound()) << "the kitchen's pictures are let go";

  // Coming back: every lock shut on the jar, the jar closed, the bird inside.
  EnterTheKitchen(game, page);
  for (const auto& lock : page.ClockLocks) {
    // The picture's number follows the lock's state: Prefix + "1" is shut on the jar, Prefix + "5"
    // lies open on the floor, which is what WaitForLockOnFloor looks for.
    EXPECT_EQ(lock->View->SpriteName(), lock->Prefix + "1");
    EXPECT_FALSE(lock->Shadow->Object().ActiveSelf());
    EXPECT_EQ(lock->Object().LocalPosition().x, lock->StartPosition.x);
    EXPECT_EQ(lock->Object().LocalPosition().y, lock->StartPosition.y);
  }
  EXPECT_TRUE(page.Jar->Mount->Object().ActiveSelf());
  // No task has begun yet. This and the checks above look at the page right after entry, before it
  // becomes active, so the reset must be done by then.
  EXPECT_EQ(page.TaskIndex, -1);
  ASSERT_TRUE(game.WaitUntil([&] { return page.IsActiv; }, 3.0));
  EXPECT_FALSE(page.Bird->Object().ActiveSelf());
  EXPECT_EQ(page.ActivClockDoor->CurrentSpriteIndex(), 0);

  // The whole visit again, to the cheese.
  const std::size_t unlocksBefore = game.Audio().StartsOf(kLockUnlocks).size();
  const std::size_t thudsBefore = game.Audio().StartsOf(kLockHitsTheFloor).size();
  for (std::size_t lock = 0; lock < page.ClockLocks.size(); ++lock) {
    ASSERT_TRUE(player.PlayTask()) << "task " << lock + 1;
    // The index moves on only when a lock has landed, so it reads 0, 1 and 2 before the three keys
    // and 3 after the last. Waiting for the floor at the end of each turn keeps it in step with
    // the loop.
    ASSERT_EQ(page.IndexCurrentLock, static_cast<std::int32_t>(lock));
    ASSERT_TRUE(player.WaitForKey());
    player.DragKeyToCurrentLock();
    ASSERT_TRUE(player.WaitForLockOnFloor(lock));
  }
  ASSERT_TRUE(game.WaitForClip("cheesesexposed", 10.0));
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 15.0));

  EXPECT_EQ(game.Audio().StartsOf(kLockUnlocks).size() - unlocksBefore, 3u);
  EXPECT_EQ(game.Audio().StartsOf(kLockHitsTheFloor).size() - thudsBefore, 3u);
  EXPECT_EQ(page.IndexCurrentLock, 3);
  EXPECT_EQ(pantry.DeliveriesCount(), 1);
  EXPECT_EQ(pantry.ReceivedCheeseKind(), 1);
  EXPECT_EQ(game.Store().GetInt("Shelf1CheeseCountValue"), 1);
  EXPECT_TRUE(game.Scene().FindComponents<hickory::HandHint>(true).empty());
}

}  // namespace
