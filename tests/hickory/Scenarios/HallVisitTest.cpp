/*
 * Plays whole visits to the hall, from solving clock tasks to the cheese arriving in the pantry.
 * Each test builds a GameHarness on a chosen start page, steers it with a HallPlayer, and checks
 * page fields, object positions, played clips and the key-value store. A visit repeats one cycle
 * for each battery: solve a task, wait for the drawer to give the battery, drag it to a slot.
 * After the third one the lift rises, the cheese is named and the pantry takes the delivery. The
 * steps depend on each other, so they are asserted and a test stops at the first one that fails.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/BoxCollider2D.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/Hall/Elevator.h"
#include "hickory/Pages/HallPage.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Scene/HallScene.h"
#include "tests/hickory/Scenarios/HallPlayer.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::HallPage;
using hickory::testing::GameHarness;
using hickory::testing::HallPlayer;
using hickory::testing::HarnessOptions;

constexpr const char* kLiftRaise = "Act.4 lift raise";
constexpr const char* kBatteryInsert = "act.4 battery insert";
constexpr const char* kDrawerOpens = "act.4 drawer with battery open";
constexpr const char* kCheeseExposed = "cheesesexposed";

HarnessOptions StartingOn(const std::string& page) {
  HarnessOptions options;
  options.page = page;
  return options;
}

// Goes straight to the hall with an empty argument instead of tapping a button, then runs one
// frame so that the page has begun its entry before the caller looks at it. The page need not be
// active yet on return.
void Enter(GameHarness& game, HallPage& hall) {
  tovrin::EntryPointBase::NavigationController->NavitageTo(hall, std::any());
  game.Frame();
}

class HallVisit : public ::testing::Test {
 protected:
  // The flag is static, so it outlives any one GameHarness. Setting it before each test keeps the
  // result independent of the tests that ran earlier in the same process.
  void SetUp() override { hickory::TimeGamePageBase::NeedHeloIntro = true; }
};

TEST_F(HallVisit, FromGameSelectionThroughThreeBatteriesToThePantry) {
  GameHarness game(StartingOn("SelectGame"));
  HallPlayer player(game);
  HallPage& page = player.Page();
  ASSERT_TRUE(hickory::testing::WaitForPage(game, "SelectGamePage"));
  hickory::testing::TapOn(game, "SelectGamePage", "GameLayout/HallButton");
  ASSERT_TRUE(hickory::testing::WaitForPage(game, "HallPage"));

  // Any free slot takes the battery: fill them in another order than the drawers'.
  const std::vector<std::size_t> slots{2, 0, 1};
  // The task number picks the drawer and the battery, while slots[task] picks the target: battery
  // 0 goes to slot 2, battery 1 to slot 0, battery 2 to slot 1. CurrentBatteryIndex is then task +
  // 1, so it counts the placed batteries and says nothing about which slots they took.
  for (std::size_t task = 0; task < slots.size(); ++task) {
    ASSERT_TRUE(player.PlayTask()) << "task " << task + 1;
    ASSERT_TRUE(player.WaitForBattery()) << "drawer " << task + 1;
    EXPECT_EQ(page.ActivClockDoor.Get(), page.Doors[task].Get()) << "drawer i holds battery i";
    player.DragBatteryToSlot(slots[task]);
    ASSERT_EQ(page.CurrentBatteryIndex, static_cast<std::int32_t>(task + 1));
    const hickory::DraggableObject& battery = *page.Batteries[task];
    const engine::SceneObject& slot = page.TargetPositions[slots[task]]->Object();
    EXPECT_EQ(battery.Object().LocalPosition(), slot.LocalPosition()) << "the battery sits in its slot";
    // A slot that has taken a battery switches its own object off; the other tests read ActiveSelf
    // to tell a free slot from a filled one.
    EXPECT_FALSE(slot.ActiveSelf());
  }

  // The lift rises with its sound, and the cheese is named 2.5 s after it started.
  ASSERT_TRUE(page.IsLiftRising());
  const engine::SceneObject& cabin = *page.Elevator->Object().FindChild("Cabin");
  // Read as the ride begins, so after one second the cabin only has to be higher than this. Its
  // final height is checked once the cheese has been named.
  const float down = cabin.LocalPosition().y;
  game.Seconds(1.0);
  EXPECT_GT(cabin.LocalPosition().y, down);
  ASSERT_TRUE(game.WaitForClip(kCheeseExposed, 5.0));
  // StartsOf gives start times and back() takes the latest. With a ride of 2.5 s, a lift sound at
  // 40.0 s lets the cheese line start between 42.45 and 42.55 s.
  const double rise = game.Audio().StartsOf(kLiftRaise).back();
  const double named = game.Audio().StartsOf(kCheeseExposed).back();
  EXPECT_NEAR(named - rise, hickory::Elevator::kRideSeconds, 0.05);
  EXPECT_FLOAT_EQ(cabin.LocalPosition().y, hickory::HallScene::kCabinUp.y);
  EXPECT_FALSE(page.Mouse->Eyes->Object().ActiveSelf()) << "the mouse looks at the cheese";

  ASSERT_TRUE(hickory::testing::WaitForPage(game, "PantryPage"));
  EXPECT_EQ(player.Pantry()->DeliveriesCount(), 1);
  // The kind of cheese matches the shelf in the store key: kind 4 is counted under Shelf4. A count
  // of 1 after one delivery also relies on the harness starting with nothing stored.
  EXPECT_EQ(player.Pantry()->ReceivedCheeseKind(), 4);
  EXPECT_EQ(game.Store().GetInt("Shelf4CheeseCountValue"), 1);
  // Each battery went in with its sound, each drawer opened with its own.
  EXPECT_EQ(game.Audio().StartsOf(kBatteryInsert).size(), 3u);
  EXPECT_EQ(game.Audio().StartsOf(kDrawerOpens).size(), 3u);
  // The lines between: the first battery's, the next one's once, the last one's.
  EXPECT_EQ(game.Audio().StartsOf("task4_1").size(), 1u);
  EXPECT_EQ(game.Audio().StartsOf("task4_2").size(), 1u);
  EXPECT_EQ(game.Audio().StartsOf("task4_3").size(), 1u);
}

TEST_F(HallVisit, AFilledSlotIgnoresTheNextBatteryAndAPlacedOneStaysPut) {
  GameHarness game(StartingOn("Hall"));
  HallPlayer player(game);
  HallPage& page = player.Page();
  ASSERT_TRUE(player.PlayTaskAndFillSlot(1));
  const engine::Vector3 placed = page.Batteries[0]->Object().LocalPosition();

  ASSERT_TRUE(player.PlayTask());
  ASSERT_TRUE(player.WaitForBattery());
  // Counts every clip played so far, not just battery sounds, so a sound of any kind during the
  // short press below would fail the comparison.
  const std::size_t sounds = game.PlayedClips().size();
  // Taking the battery is silent in the hall.
  game.TouchDown(player.ScreenPoint(page.DraggableObject->Object()));
  game.Frames(3);
  game.TouchUp(player.ScreenPoint(page.DraggableObject->Object()));
  game.Frame();
  EXPECT_EQ(game.PlayedClips().size(), sounds);

  // The placed battery cannot be dragged out again, and dragging it moves no other.
  const engine::Vector3 waiting = page.DraggableObject->Object().LocalPosition();
  player.DragAlong({player.ScreenPoint(page.Batteries[0]->Object()), player.ScreenPoint(page.TargetPositions[2]->Object())});
  EXPECT_EQ(page.Batteries[0]->Object().LocalPosition(), placed);
  EXPECT_EQ(page.DraggableObject->Object().LocalPosition(), waiting);
  EXPECT_EQ(page.CurrentBatteryIndex, 1);
  EXPECT_TRUE(page.TargetPositions[2]->Object().ActiveSelf());

  // Onto the filled slot: nothing takes it, and it stays where it was let go.
  player.DragBatteryToSlot(1);
  EXPECT_EQ(page.CurrentBatteryIndex, 1);
  // Still in drag mode with the count at 1, the page goes on waiting for this battery, so the next
  // drag can pick it up from where it was dropped.
  EXPECT_EQ(page.GameMode, hickory::GameMode::DragNDrop);
  EXPECT_EQ(page.Batteries[0]->Object().LocalPosition(), placed);

  // A free slot takes it.
  player.DragBatteryToSlot(0);
  EXPECT_EQ(page.CurrentBatteryIndex, 2);
}

TEST_F(HallVisit, LeavingWhileTheLiftRisesEndsTheRideAndTheNextVisitWinsOnePiece) {
  // Starting in the pantry gives the back press below a page to return to, and its delivery count
  // can be watched from the start.
  GameHarness game(StartingOn("Pantry"));
  HallPlayer player(game);
  HallPage& page = player.Page();
  hickory::PantryPage& pantry = *player.Pantry();
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 5.0));

  Enter(game, page);
  for (std::size_t slot = 0; slot < page.Batteries.size(); ++slot) ASSERT_TRUE(player.PlayTaskAndFillSlot(slot));
  const engine::SceneObject& cabin = *page.Elevator->Object().FindChild("Cabin");
  // Height 0 serves as half-way, which needs kCabinDown.y to be below 0 and kCabinUp.y above it;
  // otherwise the wait would end at once or time out. The limit of 2 s is shorter than the 2.5 s
  // ride.
  ASSERT_TRUE(game.WaitUntil([&] { return cabin.LocalPosition().y > 0.0f; }, 2.0)) << "half-way up";
  ASSERT_TRUE(page.IsLiftRising());
  game.PressBack();
  // Both conditions are needed: the hall may still be switched on while the pages change over,
  // even when the pantry is already active.
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv && !page.Object().ActiveSelf(); }, 3.0));
  EXPECT_FALSE(page.IsLiftRising());
  // Longer than a whole ride, so an end action that had survived the leaving would have run by now
  // and named the cheese.
  game.Seconds(4.0);
  EXPECT_TRUE(game.Audio().StartsOf(kCheeseExposed).empty()) << "the old ride's end action ran";
  EXPECT_EQ(pantry.DeliveriesCount(), 0);

  // Back again: the lift is down, every slot empty, every battery in its drawer.
  Enter(game, page);
  EXPECT_FLOAT_EQ(cabin.LocalPosition().y, hickory::HallScene::kCabinDown.y);
  for (const auto& slot : page.TargetPositions) EXPECT_TRUE(slot->Object().ActiveSelf());
  for (const auto& battery : page.Batteries) {
    EXPECT_EQ(battery->Object().LocalPosition().x, battery->StartPosition.x);
    EXPECT_EQ(battery->Object().LocalPosition().y, battery->StartPosition.y);
    EXPECT_EQ(battery->View->Depth(), HallPage::kBatteryInDrawerDepth);
  }
  for (const auto& drawer : page.Doors) EXPECT_EQ(drawer->CurrentSpriteIndex(), 0);
  EXPECT_EQ(page.CurrentBatteryIndex, 0);
  // The reset position alone is not enough: a ride animation still running from the last visit
  // would move the cabin again within this second.
  game.Seconds(1.0);
  EXPECT_FLOAT_EQ(cabin.LocalPosition().y, hickory::HallScene::kCabinDown.y) << "the old clip plays on";

  for (std::size_t slot = 0; slot < page.Batteries.size(); ++slot) ASSERT_TRUE(player.PlayTaskAndFillSlot(slot));
  ASSERT_TRUE(game.WaitForClip(kCheeseExposed, 5.0));
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 10.0));
  EXPECT_EQ(pantry.DeliveriesCount(), 1);
  // The harness keeps clips from both visits, so one start in total shows that the abandoned ride
  // added none.
  EXPECT_EQ(game.Audio().StartsOf(kCheeseExposed).size(), 1u);
  EXPECT_EQ(game.Store().GetInt("Shelf4CheeseCountValue"), 1);
}

TEST_F(HallVisit, AHallShortOfDrawersOrSlotsSaysSoAndGoesBack) {
  struct Case {
    const char* what;
    // Runs after the game is built but before the hall is entered, so the list is already short
    // when the page looks at it.
    std::function<void(HallPage&)> spoil;
    const char* said;
  };
  const std::vector<Case> cases{
      {"a drawer fewer", [](HallPage& page) { page.Doors.pop_back(); }, "2 Doors for 3 batteries"},
      {"a slot fewer", [](HallPage& page) { page.TargetPositions.pop_back(); }, "2 slots"},
      {"no battery", [](HallPage& page) { page.Batteries.clear(); }, "no Batteries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case brings back the full lists. With a shared one, the second case
    // would still lack the drawer removed by the first, and the single expected error would no
    // longer be the only one.
    GameHarness game(StartingOn("Pantry"));
    HallPlayer player(game);
    HallPage& page = player.Page();
    ASSERT_TRUE(game.WaitUntil([&] { return player.Pantry()->IsActiv; }, 5.0));
    c.spoil(page);

    Enter(game, page);
    ASSERT_TRUE(game.WaitUntil([&] { return player.Pantry()->IsActiv && !page.Object().ActiveSelf(); }, 3.0));
    EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, c.said));
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 1u);
    // Gives a visit that starts late the time to show itself; TaskIndex is -1 until the first task
    // begins.
    game.Seconds(3.0);
    EXPECT_EQ(page.TaskIndex, -1) << "no visit started";
  }
}

}  // namespace
