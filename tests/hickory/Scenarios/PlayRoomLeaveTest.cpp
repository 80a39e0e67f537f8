/*
 * Leaves the play room in mid-burst and in mid-drop, and checks that nothing of the visit runs on,
 * that the next visit starts afresh and that only a finished visit brings cheese. The fixture's
 * two helpers work as a pair: one notes sounds and balloon frames, goes back and compares, the
 * other enters again and checks the reset. Their fatal assertions end only the helper, so the test
 * asks HasFatalFailure after each call. A last test enters a room emptied of balloons.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/PlayRoom/Balloon.h"
#include "hickory/Pages/PlayRoomPage.h"
#include "tests/hickory/Scenarios/PlayRoomPlayer.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::Balloon;
using hickory::PlayRoomPage;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::PlayRoomPlayer;

constexpr const char* kCheeseDrop = "Act.2 cheese drop";

// The play room's button on the game-selection page does no more than this.
void EnterThePlayRoom(GameHarness& game, PlayRoomPage& room) {
  // The room is entered without an argument, hence the empty any. The page isn't active yet after
  // the single frame below, so callers wait for IsActiv themselves.
  tovrin::EntryPointBase::NavigationController->NavitageTo(room, std::any());
  game.Frame();
}

// The game opens on the pantry, the page both tests expect to be back on after the room.
HarnessOptions FromThePantry() {
  HarnessOptions options;
  options.page = "pantry";
  return options;
}

class PlayRoomLeave : public ::testing::Test {
 protected:
  // Back to the pantry, with nothing of the visit left running from the
  // moment the child leaves: neither while the page slides out nor later.
  void LeaveAndCheckNothingRunsOn(GameHarness& game, PlayRoomPlayer& player) {
    PlayRoomPage& page = player.Page();
    hickory::PantryPage& pantry = *player.Pantry();
    // One game runs through several visits, so sounds are compared with their counts at the moment
    // of leaving, not with zero.
    const std::size_t drops = game.Audio().StartsOf(kCheeseDrop).size();
    const std::size_t reveals = game.Audio().StartsOf("cheesesexposed").size();
    std::vector<int> frames;
    // A balloon caught in mid-burst has to stay on exactly the frame noted here.
    for (const auto& balloon : page.Balloons) frames.push_back(balloon->Frame());

    game.PressBack();
    // Both conditions are needed: the slide is over only when the pantry is active and the room's
    // object is switched off.
    ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv && !page.Object().ActiveSelf(); }, 3.0));
    EXPECT_TRUE(page.Object().GetComponentsInChildren<tovrin::Storyboard>(true).empty());
    EXPECT_TRUE(page.GameLayout->GetComponentsInChildren<tovrin::DispatcherTimer>(true).empty());
    EXPECT_FALSE(page.IsCheeseDropping());
    // A drop takes about half a second, so one that ran on would land and play its clip well
    // within these three seconds, before the counts are compared.
    game.Seconds(3.0);

    EXPECT_EQ(game.Audio().StartsOf(kCheeseDrop).size(), drops) << "the old drop landed after the child left";
    EXPECT_EQ(game.Audio().StartsOf("cheesesexposed").size(), reveals);
    for (std::size_t index = 0; index < frames.size(); ++index) {
      EXPECT_EQ(player.BalloonAt(index).Frame(), frames[index]) << "balloon " << index + 1 << " burst on after leaving";
    }
    EXPECT_EQ(pantry.DeliveriesCount(), 0) << "going back brings no cheese";
  }

  // Entered afresh: whole balloons, the first one shown, the cheese up and behind them.
  void EnterAndCheckAFreshRoom(GameHarness& game, PlayRoomPlayer& player) {
    PlayRoomPage& page = player.Page();
    EnterThePlayRoom(game, page);
    ASSERT_TRUE(game.WaitUntil([&] { return page.IsActiv; }, 3.0));
    for (std::size_t index = 0; index < page.Balloons.size(); ++index) {
      const Balloon& balloon = player.BalloonAt(index);
      // The sprite name is the balloon's prefix and a frame number, and number 1 is the whole
      // balloon.
      EXPECT_EQ(balloon.View->SpriteName(), balloon.Prefix + "1") << "balloon " << index + 1;
      EXPECT_FALSE(balloon.IsPopping());
      EXPECT_EQ(balloon.Object().ActiveSelf(), index == 0) << "balloon " << index + 1;
    }
    // Compared exactly, since a fresh room puts the cheese back on its start position and not just
    // near it.
    EXPECT_EQ(page.Cheese->Object().LocalPosition().x, page.CheeseSartPosition.x);
    EXPECT_EQ(page.Cheese->Object().LocalPosition().y, page.CheeseSartPosition.y);
    EXPECT_EQ(page.Cheese->Depth(), page.DefaultCheeseDepth);
    EXPECT_FALSE(page.Bird->Object().ActiveSelf());
    // No task has been asked yet. PlayBalloon adds one to this, so the first task of the visit is
    // 0.
    EXPECT_EQ(page.TaskIndex, -1);
  }
};

TEST_F(PlayRoomLeave, LeavingMidBurstAndMidDropThenPlayingOnWinsExactlyOnePiece) {
  GameHarness game(FromThePantry());
  PlayRoomPlayer player(game);
  PlayRoomPage& page = player.Page();
  hickory::PantryPage& pantry = *player.Pantry();
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 5.0));
  // The index type is unsigned, so this needs at least one balloon: zero minus one would wrap to a
  // huge number.
  const std::size_t last = page.Balloons.size() - 1;

  // Away while the first balloon bursts.
  EnterThePlayRoom(game, page);
  ASSERT_TRUE(player.PlayBalloon());
  // PlayBalloon returns once the pin is dropped, without waiting for the burst. This makes sure
  // that the child really leaves in the middle of it.
  ASSERT_TRUE(player.BalloonAt(0).IsPopping());
  LeaveAndCheckNothingRunsOn(game, player);
  if (HasFatalFailure()) return;

  // Away while the cheese drops.
  EnterAndCheckAFreshRoom(game, player);
  if (HasFatalFailure()) return;
  for (std::size_t index = 0; index <= last; ++index) {
    ASSERT_TRUE(player.PlayBalloon()) << "balloon " << index + 1;
    // The last burst isn't waited for, so that the watch for the short cheese drop begins at once
    // and can't miss it.
    if (index < last) {
      ASSERT_TRUE(player.WaitForBurst(index));
    }
  }
  ASSERT_TRUE(game.WaitUntil([&] { return page.IsCheeseDropping(); }, 2.0));
  // 0.3 s into a drop of about 0.5 s the cheese is still in the air, which the next line confirms
  // before leaving.
  game.Seconds(0.3);
  ASSERT_TRUE(page.IsCheeseDropping());
  LeaveAndCheckNothingRunsOn(game, player);
  if (HasFatalFailure()) return;

  // The whole visit, to the cheese.
  EnterAndCheckAFreshRoom(game, player);
  if (HasFatalFailure()) return;
  for (std::size_t index = 0; index <= last; ++index) {
    ASSERT_TRUE(player.PlayBalloon()) << "balloon " << index + 1;
    ASSERT_TRUE(player.WaitForBurst(index));
  }
  ASSERT_TRUE(game.WaitForClip("cheesesexposed", 5.0));
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 15.0));
  // Three visits were begun, but the two broken off must not count, neither here nor in the stored
  // shelf count.
  EXPECT_EQ(pantry.DeliveriesCount(), 1);
  EXPECT_EQ(pantry.ReceivedCheeseKind(), 2);
  EXPECT_EQ(game.Store().GetInt("Shelf2CheeseCountValue"), 1);
}

TEST_F(PlayRoomLeave, ARoomWithoutBalloonsSaysSoOnceAndGoesBack) {
  GameHarness game(FromThePantry());
  PlayRoomPlayer player(game);
  PlayRoomPage& page = player.Page();
  hickory::PantryPage& pantry = *player.Pantry();
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv; }, 5.0));
  // Emptied before the room is entered, so the visit finds no balloon from its first moment.
  page.Balloons.clear();

  EnterThePlayRoom(game, page);
  ASSERT_TRUE(game.WaitUntil([&] { return pantry.IsActiv && !page.Object().ActiveSelf(); }, 5.0))
      << "the child was left in a room with nothing to do";
  // An error repeated on later frames would show up in this time and push the count below past
  // one.
  game.Seconds(2.0);

  int errors = 0;
  for (const engine::LogLine& line : game.Log().Lines()) {
    if (line.level == engine::LogLevel::Error && line.text.find("PlayRoomPage") != std::string::npos) ++errors;
  }
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "Balloons"));
  EXPECT_FALSE(game.Played("intro2_1")) << "the visit started without a balloon";
  EXPECT_EQ(pantry.DeliveriesCount(), 0);
}

}  // namespace
