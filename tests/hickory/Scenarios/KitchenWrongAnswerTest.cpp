#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "engine/Scene.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/KitchenPage.h"
#include "tests/hickory/Scenarios/KitchenPlayer.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::KitchenPage;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::KitchenPlayer;

constexpr const char* kPraise = "Act.all success in setting the correct time";

TEST(KitchenWrongAnswer, AWrongSettingStaysUnjudgedAndTheRepeatButtonAsksAgain) {
  HarnessOptions options;
  options.page = "kitchen";
  GameHarness game(options);
  KitchenPlayer player(game);
  KitchenPage& page = player.Page();
  int hourHints = 0;
  page.HintHand->Onpressed = [&] { ++hourHints; };

  const std::optional<std::uint32_t> asked = player.WaitForQuestion();
  ASSERT_TRUE(asked);
  const std::uint32_t wrong = *asked % 12 + 1 == 3 ? 4 : *asked % 12 + 1;

  // Nothing tells the child off: the hand stays where it was left.
  EXPECT_FALSE(player.Answer(wrong));
  game.Seconds(1.0);
  EXPECT_EQ(page.CurrentQuestionIndex, 0);
  EXPECT_EQ(player.TheClock().Hours(), wrong % 12);
  EXPECT_TRUE(game.Audio().StartsOf(kPraise).empty());
  const std::vector<std::string> spoken = player.NewClips();
  for (const std::string& clip : spoken) EXPECT_EQ(clip.find("Incorrect"), std::string::npos) << clip;

  // The hour hand's hint comes 3 s after the question has been said; wait it out.
  ASSERT_TRUE(game.WaitUntil([&] { return hourHints == 1; }, 8.0)) << "the hour hand's hint never showed";

  // The repeat button says the same question again ...
  game.Tap(player.ScreenPoint(page.RepeatButton->Object()));
  const std::optional<std::uint32_t> repeated = player.WaitForQuestion(5.0);
  ASSERT_TRUE(repeated) << "the repeat button said nothing";
  EXPECT_EQ(*repeated, *asked);
  EXPECT_EQ(page.CurrentQuestionIndex, 0);

  // ... without a hint of its own: within the ten quiet seconds after the
  // tap, only a new after-question callback could bring the hand back.
  game.Seconds(7.0);
  EXPECT_EQ(hourHints, 1);

  // And the right setting still counts.
  EXPECT_TRUE(player.Answer(*asked));
  EXPECT_EQ(page.CurrentQuestionIndex, 1);
}

// The greeting is said once a run: every new session is a new run, whatever
// the sessions before it said.
TEST(KitchenGreeting, EveryRunGreetsInTheFirstClockRoomOnce) {
  for (int run = 0; run < 2; ++run) {
    HarnessOptions options;
    options.page = "kitchen";
    GameHarness game(options);
    EXPECT_TRUE(game.WaitForClip("intro", 5.0)) << "run " << run << " did not greet";
  }
}

}  // namespace
