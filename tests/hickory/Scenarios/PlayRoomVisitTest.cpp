/*
 * Plays whole visits to the play room, from the first question to the cheese arriving in the
 * pantry. The long test checks the room after each balloon, times the cheese drop, compares sounds
 * and stored values, and then enters again to see everything reset. Its steps have to stay in
 * order, because each wait picks up where the last one ended. The short test repeats the visit
 * with the mouse as input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/PlayRoom/Balloon.h"
#include "hickory/Pages/PlayRoomPage.h"
#include "tests/hickory/Scenarios/PlayRoomPlayer.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::Balloon;
using hickory::PlayRoomPage;
using hickory::testing::ClipName;
using hickory::testing::VoiceLinesToReveal;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::PlayRoomPlayer;

constexpr const char* kExplode = "Act.2 baloon explode";
constexpr const char* kCheeseDrop = "Act.2 cheese drop";
// The kind the pantry must report for this room. It is also the number in the key of the shelf's
// stored count.
constexpr int kPlayRoomCheese = 2;

HarnessOptions InThePlayRoom() {
  HarnessOptions options;
  options.page = "PlayRoom";
  return options;
}

// Where a clip first comes among all that started; the end if it never did.
std::size_t PlayedAt(GameHarness& game, const std::string& clip) {
  const std::vector<std::string> clips = game.PlayedClips();
  // The distance from the start is the index: the first clip gives 0, and with five clips played a
  // missing one gives 5, later than any that was played.
  return static_cast<std::size_t>(std::find(clips.begin(), clips.end(), clip) - clips.begin());
}

TEST(PlayRoomVisit, ThreeBalloonsBurstAndTheDroppedCheeseGoesToThePantry) {
  GameHarness game(InThePlayRoom());
  PlayRoomPlayer player(game);
  PlayRoomPage& page = player.Page();
  ASSERT_EQ(page.Balloons.size(), 3u);
  const std::size_t last = page.Balloons.size() - 1;

  for (std::size_t index = 0; index <= last; ++index) {
    ASSERT_TRUE(player.PlayBalloon()) << "balloon " << index + 1;
    const Balloon& bursting = player.BalloonAt(index);
    // Checked right after the drag, while the burst is still running. Once WaitForBurst has
    // returned, IsPopping is false again.
    ASSERT_TRUE(bursting.IsPopping()) << "the pin did not burst balloon " << index + 1;

    if (index < last) {
      // While it bursts, the next one is already there, and the only target.
      const Balloon& next = player.BalloonAt(index + 1);
      EXPECT_TRUE(next.Object().ActiveInHierarchy());
      EXPECT_EQ(next.Frame(), Balloon::kWholeFrame);
      // The burst balloon must already be gone from the targets, or the pin could be dropped on it
      // again.
      ASSERT_EQ(page.TargetPositions.size(), 1u);
      EXPECT_EQ(page.TargetPositions[0].Get(), next.BoxCollider.Get());
    } else {
      // After the last balloon there is nothing left to drop a pin on.
      EXPECT_TRUE(page.TargetPositions.empty());
    }
    ASSERT_TRUE(player.WaitForBurst(index)) << "balloon " << index + 1 << " did not burst";
  }

  // The bird stays out and the door open while the cheese drops.
  ASSERT_TRUE(game.WaitUntil([&] { return page.IsCheeseDropping(); }, 2.0));
  // Taken as soon as the drop is seen to run, since the length measured below counts from here.
  const double dropStart = game.Now();
  EXPECT_TRUE(page.Bird->Object().ActiveInHierarchy());
  EXPECT_NEAR(page.Bird->Object().LocalScale().x, 1.0f, 0.001f);
  const hickory::ClockDoor& door = *page.ActivClockDoor;
  // Door sprites are numbered from 0, so the last one is the count less one: with 8 sprites it
  // would be number 7.
  EXPECT_EQ(door.DoorView->SpriteName(), door.FileNamePrefix + std::to_string(door.CountSprites() - 1));
  // The cheese has its final depth while still falling, not only after landing.
  EXPECT_EQ(page.Cheese->Depth(), page.FinalCheeseDepth);

  // This clip marks the landing, so the time until it starts is the length of the drop.
  ASSERT_TRUE(game.WaitForClip(kCheeseDrop, 2.0));
  // Begun 0.2 s into its 0.7 s, the drop lasts half a second.
  EXPECT_NEAR(game.Now() - dropStart, 0.5, 0.05);
  // The drop is straight down: y reaches the lower position while x stays at its start.
  EXPECT_NEAR(page.Cheese->Object().LocalPosition().y, page.CheeseDownPosition.y, 0.01f);
  EXPECT_NEAR(page.Cheese->Object().LocalPosition().x, page.CheeseSartPosition.x, 0.01f);

  ASSERT_TRUE(game.WaitForClip("cheesesexposed", 5.0));
  // Both clips have started by now, so this compares their order alone.
  EXPECT_LT(PlayedAt(game, kCheeseDrop), PlayedAt(game, "cheesesexposed")) << "the cheese was announced before it landed";
  EXPECT_EQ(page.Mouse->Eyes->SpriteName(), "eyePlayRoom");
  // The game began in the room, so the pantry is tested for null before its state is read.
  ASSERT_TRUE(game.WaitUntil([&] { return player.Pantry() && player.Pantry()->IsActiv; }, 15.0))
      << "the game did not go on to the pantry";

  EXPECT_EQ(player.Pantry()->ReceivedCheeseKind(), kPlayRoomCheese);
  EXPECT_EQ(player.Pantry()->DeliveriesCount(), 1);
  EXPECT_EQ(game.Store().GetInt("Shelf2CheeseCountValue"), 1);
  EXPECT_EQ(game.Store().GetInt("PlayRoomHintShownValue"), 1);
  EXPECT_EQ(game.Audio().StartsOf(kExplode).size(), 3u);

  // The whole list is compared, so a missing, extra or swapped line fails.
  const std::vector<std::string> expected{"intro", "intro2_1", "time2", "task2_1", "task2_2", "task2_3",
                                          "cheesesexposed"};
  EXPECT_EQ(VoiceLinesToReveal(game), expected);
  // Half-hour questions never open with the kitchen's command about the short hand.
  const std::vector<std::string> clips = game.PlayedClips();
  EXPECT_EQ(std::count_if(clips.begin(), clips.end(), [](const std::string& c) { return ClipName(c) == "command_3"; }),
            0);

  // Burst balloons keep their last frame until the room is entered again.
  for (const auto& balloon : page.Balloons) EXPECT_EQ(balloon->Frame(), Balloon::kBurstFrame);
  // Balloons and cheese are checked after a single frame, before the page is active: the reset has
  // to be done on entering, not when the slide ends.
  tovrin::EntryPointBase::NavigationController->NavitageTo(page, std::any());
  game.Frame();
  for (std::size_t index = 0; index <= last; ++index) {
    const Balloon& balloon = player.BalloonAt(index);
    EXPECT_EQ(balloon.View->SpriteName(), balloon.Prefix + "1");
  }
  EXPECT_NEAR(page.Cheese->Object().LocalPosition().y, page.CheeseSartPosition.y, 0.01f);
  EXPECT_EQ(page.Cheese->Depth(), page.DefaultCheeseDepth);
  ASSERT_TRUE(game.WaitUntil([&] { return page.IsActiv; }, 3.0));
  // Which balloon shows is checked only once the page is active: the first alone, with the bird
  // hidden.
  EXPECT_TRUE(player.BalloonAt(0).Object().ActiveSelf());
  EXPECT_FALSE(player.BalloonAt(1).Object().ActiveSelf());
  EXPECT_FALSE(player.BalloonAt(2).Object().ActiveSelf());
  EXPECT_FALSE(page.Bird->Object().ActiveSelf());
}

TEST(PlayRoomVisit, TheMouseOfADesktopPlaysItAsAFingerDoes) {
  GameHarness game(InThePlayRoom());
  PlayRoomPlayer player(game);
  // Set before the first task, so that the whole visit is played this way.
  player.UseMouse = true;
  for (std::size_t index = 0; index < player.Page().Balloons.size(); ++index) {
    ASSERT_TRUE(player.PlayBalloon()) << "balloon " << index + 1;
    ASSERT_TRUE(player.WaitForBurst(index));
  }
  // The wait starts at the last burst, so it has to cover the drop and the announcement as well as
  // the change of page.
  ASSERT_TRUE(game.WaitUntil([&] { return player.Pantry() && player.Pantry()->IsActiv; }, 20.0));
  EXPECT_EQ(player.Pantry()->ReceivedCheeseKind(), kPlayRoomCheese);
}

}  // namespace
