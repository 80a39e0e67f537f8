/*
 * Plays the safe room from the first clock to the pantry and checks what was said, heard and
 * stored. SafePlayer acts as the child, while the audio records give the start and stop times from
 * which the tests work out the order of events. One test follows a whole visit, one follows the
 * handle's turn frame by frame, and one enters the room a second time to see which clocks keep
 * their time and how the questions are chosen. PlayToThePantry is the shared way through the rest
 * of a visit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "hickory/GameConsts.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Pages/Safe/CheeseMachine.h"
#include "hickory/Pages/Safe/Safe.h"
#include "hickory/Pages/SafePage.h"
#include "hickory/TaskFactory.h"
#include "tests/hickory/Scenarios/KitchenPlayer.h"
#include "tests/hickory/Scenarios/SafePlayer.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::ClockState;
using hickory::SafePage;
using hickory::testing::ClipName;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::SafePlayer;

constexpr const char* kDoorOpens = "Act.3 door opens";
constexpr const char* kInsertCoin = "Act.3 insert coin";
// The last coin has a clip of its own, so a visit with three safes gives two starts of the
// ordinary coin and one of this.
constexpr const char* kInsertFinalCoin = "Act.3 insert final coin";
constexpr const char* kCheeseDrop = "Act.2 cheese drop";
constexpr const char* kHandleSound = "Act.3 safe handle rotate";

HarnessOptions InTheSafeRoom() {
  HarnessOptions options;
  options.page = "SafeRoom";
  return options;
}

struct Line {
  std::string name;
  // The record's start time, on the same clock as the times from StartsOf, so the two can be
  // compared.
  double at;
};

// The voice lines said, in order, up to the reveal.
std::vector<Line> SafeLines(GameHarness& game) {
  std::vector<Line> lines;
  for (const auto& record : game.Audio().Played()) {
    // Voice lines are told from other sounds by their folder in the path.
    if (record.path.find("VoiceOvers/") == std::string::npos) continue;
    lines.push_back({ClipName(record.clip), record.start});
    // The reveal itself is kept and the list ends there, so whatever is said afterwards does not
    // reach the comparison.
    if (lines.back().name == "cheesesexposed") break;
  }
  return lines;
}

std::vector<std::string> Names(const std::vector<Line>& lines) {
  std::vector<std::string> names;
  for (const Line& line : lines) names.push_back(line.name);
  return names;
}

// Gives the first time the line was said, or -1 if it never was. That lies before every clip's
// start, so a check that the line came after something fails for a missing line.
double LineAt(const std::vector<Line>& lines, const std::string& name) {
  for (const Line& line : lines) {
    if (line.name == name) return line.at;
  }
  return -1.0;
}

// Matches part of the name, so a clip listed with its path is found as well.
bool Sounding(GameHarness& game, const std::string& clip) {
  const std::vector<std::string> now = game.Audio().PlayingNow();
  return std::any_of(now.begin(), now.end(), [&](const std::string& name) { return name.find(clip) != std::string::npos; });
}

class SafeVisit : public ::testing::Test {
 protected:
  // Each test is the first run of the game.
  void SetUp() override { hickory::TimeGamePageBase::NeedHeloIntro = true; }

  // Starts from the current safe, so it can also finish a visit already begun. Its ASSERTs return
  // from this helper only, so callers check HasFatalFailure afterwards.
  void PlayToThePantry(GameHarness& game, SafePlayer& player) {
    SafePage& page = player.Page();
    for (std::size_t safe = static_cast<std::size_t>(page.IndexCurrentSafe); safe < page.Safes.size(); ++safe) {
      ASSERT_TRUE(player.PlaySafe());
    }
    ASSERT_TRUE(game.WaitForClip("cheesesexposed", 15.0)) << "the cheese was never announced";
    // Pantry() is tested before use, so a pantry that is not there yet counts as still waiting.
    ASSERT_TRUE(game.WaitUntil([&] { return player.Pantry() && player.Pantry()->IsActiv; }, 15.0))
        << "the game did not go on to the pantry";
  }
};

TEST_F(SafeVisit, ThreeSafesThreeCoinsAndTheMachineDropsTheCheeseForThePantry) {
  GameHarness game(InTheSafeRoom());
  SafePlayer player(game);
  SafePage& page = player.Page();
  ASSERT_EQ(page.Safes.size(), 3u);
  PlayToThePantry(game, player);
  if (HasFatalFailure()) return;

  const std::vector<Line> lines = SafeLines(game);
  const std::vector<std::string> expected{"intro", "intro3_1", "time3", "task3_1", "task3_2", "task3_3",
                                          "cheesesexposed"};
  EXPECT_EQ(Names(lines), expected);

  // Each line at its moment: the first safe open, after the first coin only,
  // the third safe open; nothing after the second coin.
  const std::vector<double> doors = game.Audio().StartsOf(kDoorOpens);
  const std::vector<double> coins = game.Audio().StartsOf(kInsertCoin);
  const std::vector<double> finalCoin = game.Audio().StartsOf(kInsertFinalCoin);
  // The sizes are asserted before the times are used by index below. Entry i of doors belongs to
  // safe i + 1.
  ASSERT_EQ(doors.size(), 3u);
  ASSERT_EQ(coins.size(), 2u);
  ASSERT_EQ(finalCoin.size(), 1u);
  EXPECT_GT(LineAt(lines, "task3_1"), doors[0]);
  EXPECT_LT(LineAt(lines, "task3_1"), coins[0]);
  EXPECT_GT(LineAt(lines, "task3_2"), coins[0]);
  EXPECT_LT(LineAt(lines, "task3_2"), doors[1]);
  EXPECT_GT(LineAt(lines, "task3_3"), doors[2]);
  EXPECT_LT(LineAt(lines, "task3_3"), finalCoin[0]);
  for (const Line& line : lines) {
    EXPECT_FALSE(line.at > coins[1] && line.at < doors[2]) << line.name << " was said after the second coin";
  }

  // The machine dropped its cheese into the tray, lit up and zoomed in.
  ASSERT_EQ(game.Audio().StartsOf(kCheeseDrop).size(), 1u);
  EXPECT_GT(game.Audio().StartsOf(kCheeseDrop)[0], finalCoin[0]);
  // Equal times are allowed, since the drop and the line may start in the same frame.
  EXPECT_LE(game.Audio().StartsOf(kCheeseDrop)[0], LineAt(lines, "cheesesexposed")) << "the cheese is announced as it lands";

  EXPECT_EQ(player.Pantry()->ReceivedCheeseKind(), 3);
  EXPECT_EQ(player.Pantry()->DeliveriesCount(), 1);
  EXPECT_EQ(game.Store().GetInt("Shelf3CheeseCountValue"), 1);
  // The demonstration of the coin's way is remembered in the store.
  EXPECT_EQ(game.Store().GetInt("SafeHintShownValue"), 1);
}

// Measures the turn twice, by the frames in which the handle is out and by the clip's own record,
// and ties its end to the door's sound.
TEST_F(SafeVisit, TheHandleSoundStopsExactlyWhenTheHandleHasTurned) {
  GameHarness game(InTheSafeRoom());
  SafePlayer player(game);
  SafePage& page = player.Page();
  ASSERT_TRUE(player.PlayTask());
  hickory::Safe& safe = *page.Safes[0];
  ASSERT_TRUE(game.WaitUntil([&] { return safe.Handle->ActiveInHierarchy(); }, 5.0)) << "the handle never turned";
  EXPECT_EQ(safe.Door->DoorView->SpriteName(), "Door");
  EXPECT_TRUE(page.ActivClock->Object().ActiveSelf()) << "the clock stays until the handle has turned";

  // Frame by frame: the clip loops while the handle is out, and not a frame longer.
  const double turnStart = game.Now();
  // The three-second bound ends the loop if the handle never goes away; the duration check below
  // then fails instead of the test hanging.
  while (safe.Handle->ActiveInHierarchy() && game.Now() < turnStart + 3.0) {
    EXPECT_TRUE(Sounding(game, kHandleSound)) << "silent at " << game.Now() - turnStart << " s into the turn";
    game.Frame();
  }
  // The end is noticed only at a frame's edge, hence the tolerance.
  EXPECT_NEAR(game.Now() - turnStart, 1.0, 0.05);
  EXPECT_FALSE(Sounding(game, kHandleSound));
  ASSERT_EQ(game.Audio().StartsOf(kDoorOpens).size(), 1u);

  // A reference into the game's own records. No frame runs until the last use of the iterator
  // found in it, so no new clip can be added meanwhile.
  const auto& records = game.Audio().Records();
  const auto handle = std::find_if(records.begin(), records.end(), [](const auto& r) { return r.clip == kHandleSound; });
  ASSERT_NE(handle, records.end());
  EXPECT_TRUE(handle->loop);
  ASSERT_TRUE(handle->stoppedAt);
  // The tolerance is far smaller than a frame, so stop and door sound must carry the same moment.
  EXPECT_NEAR(*handle->stoppedAt, game.Audio().StartsOf(kDoorOpens)[0], 1e-6) << "the door sounds as the handle stops";
  EXPECT_NEAR(*handle->stoppedAt - handle->requestedAt, 1.0, 0.05);

  // Then the clock goes and the door swings open.
  EXPECT_FALSE(page.ActivClock->Object().ActiveSelf());
  ASSERT_TRUE(player.WaitForCoin(2.0));
}

// Uses two visits in one game: the first leaves a different time on the clocks, the second shows
// that only the first safe is reset and that a question is never the time already on the clock.
TEST_F(SafeVisit, OnlyTheFirstSafeStartsAtThreeAndEachTaskIsJudgedAgainstItsOwnClock) {
  GameHarness game(InTheSafeRoom());
  SafePlayer player(game);
  SafePage& page = player.Page();
  ASSERT_TRUE(game.WaitUntil([&] { return page.IsActiv; }, 3.0));
  for (const auto& safe : page.Safes) {
    EXPECT_EQ(safe->Clock->Hours(), 3u);
    EXPECT_EQ(safe->Clock->Minutes(), 0u) << "the scene's starting time";
  }
  PlayToThePantry(game, player);
  if (HasFatalFailure()) return;

  // Each clock shows the last answer of its task.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> shown;
  // Copied before the second visit, which is compared against these values.
  for (const auto& safe : page.Safes) shown.emplace_back(safe->Clock->Hours(), safe->Clock->Minutes());
  EXPECT_NE(shown[1], shown[2]) << "every safe keeps its own time";

  // The next visit: only the first safe is put back to 3:00.
  tovrin::EntryPointBase::NavigationController->NavitageTo(page, std::any());
  ASSERT_TRUE(game.WaitUntil([&] { return page.IsActiv; }, 3.0));
  EXPECT_EQ(page.Safes[0]->Clock->Hours(), 3u);
  EXPECT_EQ(page.Safes[0]->Clock->Minutes(), 0u);
  EXPECT_TRUE(page.Cheese->Object().ActiveSelf()) << "the machine shows its prize again";
  for (std::size_t i = 1; i < page.Safes.size(); ++i) {
    EXPECT_EQ(page.Safes[i]->Clock->Hours(), shown[i].first) << "safe " << i + 1;
    EXPECT_EQ(page.Safes[i]->Clock->Minutes(), shown[i].second) << "safe " << i + 1;
  }

  // Play the first safe; while the room zooms in on the second, put on its
  // clock the time its task is about to draw first.
  ASSERT_TRUE(player.PlaySafe());
  hickory::Clock& second = *page.Safes[1]->Clock;
  const float zoomedOut = page.GameLayout->LocalScale().x;
  // One percent over the resting scale is the first sign of the zoom, which leaves time to set the
  // clock before the second safe's task is drawn.
  ASSERT_TRUE(game.WaitUntil([&] { return page.GameLayout->LocalScale().x > zoomedOut * 1.01f; }, 20.0));
  // A copy of the game's generator: drawing from it tells the coming tasks without moving the
  // game's own on. This holds only if nothing else draws before the task does.
  engine::Random upcoming = game.Scene().Random();
  const std::vector<ClockState> drawn = hickory::TaskFactory(upcoming).QuarterHoursTasks(3);
  second.SetMinutes(drawn[0].Minutes);
  second.SetHours(drawn[0].Hours);

  const std::optional<ClockState> first = player.WaitForAskedTime();
  ASSERT_TRUE(first);
  // The zoom centred this safe's clock on the screen.
  EXPECT_NEAR(second.Object().Position().x, 0.0f, 0.01f);
  EXPECT_NEAR(second.Object().Position().y, 0.0f, 0.01f);
  ASSERT_EQ(page.Questions().size(), 3u);
  // With a, b, c drawn and the clock already at a, the first two change places and b is asked
  // before a. Had the clock shown another time, a would have come first.
  EXPECT_EQ(page.Questions()[0].Hours, drawn[1].Hours) << "the question the clock already showed was asked first";
  EXPECT_EQ(page.Questions()[0].Minutes, drawn[1].Minutes);
  EXPECT_EQ(page.Questions()[1].Hours, drawn[0].Hours);
  EXPECT_EQ(page.Questions()[1].Minutes, drawn[0].Minutes);
}

}  // namespace
