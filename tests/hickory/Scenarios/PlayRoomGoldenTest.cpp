#include <gtest/gtest.h>

#include "hickory/Mouse.h"
#include "hickory/Pages/PlayRoom/Balloon.h"
#include "hickory/Pages/PlayRoomPage.h"
#include "tests/hickory/Scenarios/PlayRoomPlayer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"

namespace {

using hickory::Balloon;
using hickory::PlayRoomPage;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::PlayRoomPlayer;
using testing_support::MatchesGolden;

// The frame of the burst with the big star.
constexpr int kPopFrame = 4;

HarnessOptions InThePlayRoom() {
  HarnessOptions options;
  options.page = "PlayRoom";
  return options;
}

TEST(PlayRoomGolden, TheRoomZoomedOut) {
  GameHarness game(InThePlayRoom());
  PlayRoomPlayer player(game);
  // Shown and settled, before the mouse's first word.
  ASSERT_TRUE(game.WaitUntil([&] { return player.Page().IsActiv; }, 3.0));
  game.Seconds(0.5);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "playroom_zoomed_out"));
}

TEST(PlayRoomGolden, TheClockZoomedInWithAQuestionAsked) {
  GameHarness game(InThePlayRoom());
  PlayRoomPlayer player(game);
  ASSERT_TRUE(player.WaitForAskedTime());
  // The opening words are drawn at random: wait for the mouse to finish asking.
  hickory::Mouse& mouse = *player.Page().Mouse;
  ASSERT_TRUE(game.WaitUntil([&] { return !mouse.IsSpeaking(); }, 5.0));
  game.Frame();
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "playroom_zoomed_in_question"));
}

TEST(PlayRoomGolden, ABalloonBurstingWithTheNextOneBehindIt) {
  GameHarness game(InThePlayRoom());
  PlayRoomPlayer player(game);
  PlayRoomPage& page = player.Page();
  ASSERT_TRUE(player.PlayBalloon());
  ASSERT_TRUE(player.WaitForBurst(0));

  // The second balloon: no line at the door, and the mouse still by then.
  ASSERT_TRUE(player.PlayTask());
  ASSERT_TRUE(player.WaitForItem());
  ASSERT_TRUE(game.WaitUntil([&] { return !page.Mouse->IsSpeaking(); }, 5.0));
  page.Mouse->StopRegularAnimations();
  game.Seconds(1.0);
  player.DragPinToShownBalloon();
  const Balloon& bursting = player.BalloonAt(1);
  ASSERT_TRUE(game.WaitUntil([&] { return bursting.Frame() == kPopFrame; }, 1.0));
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "playroom_balloon_burst"));
}

TEST(PlayRoomGolden, TheCheeseLanded) {
  GameHarness game(InThePlayRoom());
  PlayRoomPlayer player(game);
  PlayRoomPage& page = player.Page();
  for (std::size_t index = 0; index < page.Balloons.size(); ++index) {
    ASSERT_TRUE(player.PlayBalloon());
    // The mouse's idling is drawn at random; it is done by the time the cheese is down.
    if (index + 1 == page.Balloons.size()) page.Mouse->StopRegularAnimations();
    ASSERT_TRUE(player.WaitForBurst(index));
  }
  ASSERT_TRUE(game.WaitForClip("cheesesexposed", 5.0));
  game.Seconds(0.5);
  EXPECT_TRUE(MatchesGolden(game.Screenshot(), "playroom_cheese_landed"));
}

}  // namespace
