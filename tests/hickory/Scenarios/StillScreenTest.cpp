// A screen that shows the same picture costs nothing to show again, and
// leaving such frames unshown changes nothing of what the game does when.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/Pages/TimeGamePageBase.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

// Which clip started when, to the frame.
std::vector<std::pair<std::string, double>> Heard(GameHarness& game) {
  std::vector<std::pair<std::string, double>> heard;
  for (const auto& record : game.Audio().Played()) heard.emplace_back(record.clip, record.start);
  return heard;
}

TEST(StillScreen, TheSettledMenuShowsNoFrameUntilAChildTouchesIt) {
  GameHarness game;
  game.Seconds(hickory::testing::kPageChange);
  const std::uint64_t shown = game.Backend().FramesShown();
  game.Seconds(5.0);
  EXPECT_EQ(game.Backend().FramesShown(), shown) << "nothing moved, so nothing was shown";

  // A finger on the play button shows in the very frame that takes it in.
  const engine::Vector2 play = game.ScreenPointOf(*hickory::testing::On(game, "MenuPage", "GameLayout/PlayButton"));
  game.TouchDown(play);
  game.Frame();
  EXPECT_EQ(game.Backend().FramesShown(), shown + 1);
  game.TouchUp(play);
  game.Seconds(hickory::testing::kPageChange);
  EXPECT_EQ(hickory::testing::ShownPage(), "SelectGamePage");
}

TEST(StillScreen, TheKitchenSaysAndShowsEverythingAtTheSameTimesWhenStillFramesAreNotShown) {
  // The same visit twice, up to the first question: once as the game runs,
  // once with every frame shown, as if each had changed the screen. (From
  // the question on, the words are drawn at random.)
  constexpr double kFirstQuestion = 18.0;
  std::vector<std::pair<std::string, double>> heard[2];
  std::vector<double> drawn[2];
  std::uint64_t shown[2] = {};
  for (int run = 0; run < 2; ++run) {
    hickory::TimeGamePageBase::NeedHeloIntro = true;
    HarnessOptions options;
    options.page = "kitchen";
    GameHarness game(options);
    engine::Renderer& renderer = *game.Scene().Service<engine::Renderer>();
    const std::uint64_t before = game.Backend().FramesShown();
    while (game.Now() < kFirstQuestion) {
      if (run == 1) renderer.ForgetShownFrame();
      game.Frame();
      double sum = 0.0;
      for (const engine::Vertex& v : renderer.Frame().Vertices()) sum += v.position.x + 3.0 * v.position.y + v.color.a;
      drawn[run].push_back(sum);
    }
    heard[run] = Heard(game);
    shown[run] = game.Backend().FramesShown() - before;
  }

  ASSERT_GE(heard[0].size(), 4u) << "music, the intro, the room's intro and the zoom's line";
  EXPECT_EQ(heard[0], heard[1]);
  EXPECT_EQ(drawn[0], drawn[1]) << "every frame drew the same at the same time";
  EXPECT_EQ(shown[1], drawn[1].size());
  EXPECT_LT(shown[0], drawn[0].size() / 2) << "the kitchen holds still between its lines";
}

}  // namespace
