/*
 * Breaks off a visit to the safe room and checks that nothing of it runs on and that the pantry's
 * count of cheese stays right. Both tests start on the pantry page, so leaving the room has a page
 * to return to. The first enters the room three times in one running game, so clip starts and
 * deliveries add up over the visits: none after two visits broken off, one after the third is
 * played to its end. The second empties one reference of a safe before entering and expects a
 * single error and the pantry back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/PageAtlases.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/Safe/CheeseMachine.h"
#include "hickory/Pages/Safe/Safe.h"
#include "hickory/Pages/SafePage.h"
#include "tests/hickory/Scenarios/SafePlayer.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::SafePage;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::SafePlayer;

constexpr const char* kHandleSound = "Act.3 safe handle rotate";
constexpr const char* kDoorOpens = "Act.3 door opens";
// The third visit expects one start of this clip, which also shows that the earlier check for none
// looked for a name that can be found.
constexpr const char* kCheeseDrop = "Act.2 cheese drop";

// Takes each name sounding now to its record and reads the loop flag there. BackgroundMusic is let
// through, so only other loops count as left over.
bool AnythingLoops(GameHarness& game) {
  for (const std::string& clip : game.Audio().PlayingNow()) {
    const auto& records = game.Audio().Records();
    // Searched from the newest record back, past stopped ones, so a clip played several times is
    // judged by its latest start that is still open.
    const auto it = std::find_if(records.rbegin(), records.rend(), [&](const auto& r) {
      return (r.clip == clip || r.path == clip) && !r.stoppedAt;
    });
    if (it != records.rend() && it->loop && it->clip != "BackgroundMusic") return true;
  }
  return false;
}

class SafeLeave : public ::testing::Test {
 protected:
  // The flag is static and outlives any one game, so each test sets it instead of depending on
  // which test ran before.
  void SetUp() override { hickory::TimeGamePageBase::NeedHeloIntro = true; }

  // The room's own button on the game-selection page does no more than this.
  static void Enter(GameHarness& game, SafePage& page) {
    tovrin::EntryPointBase::NavigationController->NavitageTo(page, std::any());
    game.Frame();
  }

  static HarnessOptions FromThePantry() {
    HarnessOptions options;
    options.page = "pantry";
    return options;
  }

  // Back to the pantry; afterwards nothing of the visit runs on.
  void Leave(GameHarness& game, SafePage& page) {
    hickory::PantryPage& pantry = *game.Scene().FindComponent<hickory::PantryPage>(true);
    game.PressBack();
    // Waits for both halves of the page change, so the checks below see the room after it has been
    // switched off.
    ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv && !page.Object().ActiveSelf(); }, 3.0));
    // None may be left under the layout at all: a storyboard or timer that stayed could still act
    // on the room.
    EXPECT_TRUE(page.GameLayout->GetComponentsInChildren<tovrin::Storyboard>(true).empty());
    EXPECT_TRUE(page.GameLayout->GetComponentsInChildren<tovrin::DispatcherTimer>(true).empty());
    EXPECT_FLOAT_EQ(page.GameLayout->LocalScale().x, page.DefaultScale) << "the room is left zoomed";
    EXPECT_FALSE(AnythingLoops(game)) << "a looped clip goes on after the room was left";
    EXPECT_FALSE(page.CheeseMachine->BigLayout->ActiveSelf());
    EXPECT_TRUE(page.CheeseMachine->SmallLayout->ActiveSelf());
  }
};

// Leaves at two moments when something is under way, the handle's turn and the machine's zoom,
// then plays a whole visit to show that neither left anything behind that spoils or doubles the
// prize.
TEST_F(SafeLeave, LeavingDuringTheHandleAndTheMachineZoomAndComingBackWinsOnePiece) {
  GameHarness game(FromThePantry());
  SafePlayer player(game);
  SafePage& page = player.Page();
  hickory::PantryPage& pantry = *player.Pantry();
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 5.0));

  // Away in the middle of the first handle's turn.
  Enter(game, page);
  ASSERT_TRUE(player.PlayTask());
  hickory::Safe& first = *page.Safes[0];
  ASSERT_TRUE(game.WaitUntil([&] { return first.IsHandleTurning(); }, 5.0));
  // The turn lasts about one second, so 0.4 s falls inside it and some 0.6 s is still to come when
  // the room is left.
  game.Seconds(0.4);
  Leave(game, page);
  // A failed ASSERT inside Leave returns from Leave only, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  EXPECT_FALSE(first.Handle->ActiveSelf());
  // Counted after leaving and again three seconds later, well past the 0.6 s the turn had left, so
  // an ending that still ran would add a door sound.
  const std::size_t doors = game.Audio().StartsOf(kDoorOpens).size();
  game.Seconds(3.0);
  EXPECT_EQ(game.Audio().StartsOf(kDoorOpens).size(), doors) << "the turn ended after the room was left";

  // Back: every safe shut with its clock, the machine small; then away again
  // while the machine zooms after the last coin.
  Enter(game, page);
  ASSERT_TRUE(game.WaitUntil([&] { return page.IsActiv; }, 3.0));
  EXPECT_EQ(page.IndexCurrentSafe, 0);
  for (const auto& safe : page.Safes) {
    // The door shows the sprite "Door" while the handle turns, so a visit broken off there has to
    // be put back to "Door_0".
    EXPECT_EQ(safe->Door->CurrentSpriteIndex(), 0);
    EXPECT_EQ(safe->Door->DoorView->SpriteName(), "Door_0");
    EXPECT_TRUE(safe->Clock->Object().ActiveSelf());
    EXPECT_FALSE(safe->Handle->ActiveSelf());
  }
  for (std::size_t safe = 0; safe < page.Safes.size(); ++safe) ASSERT_TRUE(player.PlaySafe());
  hickory::CheeseMachine& machine = *page.CheeseMachine;
  // Five percent over the resting scale shows that the zoom has begun; IsZooming then confirms
  // that it has not ended, so the room is left in the middle of it.
  ASSERT_TRUE(game.WaitUntil([&] { return page.GameLayout->LocalScale().x > page.DefaultScale * 1.05f; }, 3.0))
      << "the machine did not zoom";
  ASSERT_TRUE(machine.IsZooming());
  Leave(game, page);
  if (HasFatalFailure()) return;
  game.Seconds(3.0);
  EXPECT_TRUE(game.Audio().StartsOf(kCheeseDrop).empty()) << "the cheese dropped after the room was left";
  EXPECT_EQ(pantry.DeliveriesCount(), 0) << "leaving brings no cheese";

  // Back once more, and to the end.
  Enter(game, page);
  for (std::size_t safe = 0; safe < page.Safes.size(); ++safe) ASSERT_TRUE(player.PlaySafe());
  ASSERT_TRUE(game.WaitForClip("cheesesexposed", 15.0));
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 15.0));
  // Counted since the game started, so one start covers all three visits.
  EXPECT_EQ(game.Audio().StartsOf(kCheeseDrop).size(), 1u);
  EXPECT_EQ(pantry.DeliveriesCount(), 1);
  EXPECT_EQ(pantry.ReceivedCheeseKind(), 3);
  EXPECT_EQ(game.Store().GetInt("Shelf3CheeseCountValue"), 1);
  EXPECT_FALSE(AnythingLoops(game));
  EXPECT_FALSE(page.Object().GetComponent<hickory::PageAtlases>()->IsBound()) << "the room's pictures are let go";
}

// A scene built without one of a safe's pieces cannot be played.
struct MissingPiece {
  // Serves twice: as the word the error must give after "has no ", and as the test's name suffix,
  // so it may hold only letters, digits and underscores.
  const char* piece;
  void (*remove)(hickory::Safe&);
};

class SafeSceneFault : public SafeLeave, public ::testing::WithParamInterface<MissingPiece> {};

// Runs once for each piece, always on the second safe, so the error has to name the right safe and
// not just the first.
TEST_P(SafeSceneFault, OneErrorNamesTheSafeAndTheChildIsTakenBack) {
  GameHarness game(FromThePantry());
  SafePlayer player(game);
  SafePage& page = player.Page();
  hickory::PantryPage& pantry = *player.Pantry();
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 5.0));
  // Index 1 is "safe 2" in the log, which counts from one. The piece goes before the room is
  // entered, so the visit meets the fault at its start.
  GetParam().remove(*page.Safes[1]);

  Enter(game, page);
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv && !page.Object().ActiveSelf(); }, 5.0))
      << "the room stayed";
  // Time for a repeated error or a late intro to turn up before the lines are counted.
  game.Seconds(3.0);
  std::size_t naming = 0;
  for (const auto& line : game.Log().Lines()) {
    if (line.level == engine::LogLevel::Error && line.text.find("safe 2") != std::string::npos) {
      ++naming;
      EXPECT_NE(line.text.find(std::string("has no ") + GetParam().piece), std::string::npos) << line.text;
    }
  }
  EXPECT_EQ(naming, 1u);
  EXPECT_FALSE(game.Played("intro3_1")) << "the visit began";
  EXPECT_EQ(pantry.DeliveriesCount(), 0);
}

// The lambdas capture nothing, so they convert to the plain function pointer in MissingPiece.
INSTANTIATE_TEST_SUITE_P(
    Pieces, SafeSceneFault,
    ::testing::Values(MissingPiece{"door", [](hickory::Safe& safe) { safe.Door.Reset(); }},
                      MissingPiece{"clock", [](hickory::Safe& safe) { safe.Clock.Reset(); }},
                      MissingPiece{"coin", [](hickory::Safe& safe) { safe.DraggableObject.Reset(); }}),
    [](const ::testing::TestParamInfo<MissingPiece>& info) { return std::string(info.param.piece); });

}  // namespace
