// A screen that shows the same picture costs nothing to show again, and
// leaving such frames unshown changes nothing of what the game does when.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/FrameRecord.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SoftwareRenderer.h"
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

// The frame as a renderer of its own draws it whole.
std::vector<std::uint32_t> DrawnWhole(const engine::SoftwareRenderer& game) {
  engine::SoftwareRenderer whole(game.OutputWidth(), game.OutputHeight());
  whole.SetClearColor(game.ClearColor());
  whole.BeginFrame();
  const engine::FrameRecord& frame = game.Frame();
  for (const engine::FrameRecord::Batch& batch : frame.Batches()) {
    engine::DrawList list;
    list.SetClip(batch.clip);
    list.AddTriangles(batch.texture, frame.Vertices(), frame.Indices().subspan(batch.firstIndex, batch.indexCount));
    whole.Submit(list);
  }
  whole.Finish();
  return {whole.DrawnPixels(), whole.DrawnPixels() + static_cast<std::size_t>(whole.OutputWidth()) * whole.OutputHeight()};
}

TEST(StillScreen, TheKitchenDrawnAgainOnlyAroundWhatMovedShowsWhatAWholeFrameShows) {
  // The kitchen through its first question and the game hand's hints,
  // drawn as the window draws it: whole where more than vertices changed,
  // else only around what moved, over the frame before.
  constexpr double kThroughTheHint = 41.0;
  constexpr int kCompareEvery = 5;
  hickory::TimeGamePageBase::NeedHeloIntro = true;
  HarnessOptions options;
  options.page = "kitchen";
  options.width = 800;
  options.height = 480;
  GameHarness game(options);
  auto* renderer = dynamic_cast<engine::SoftwareRenderer*>(game.Scene().Service<engine::Renderer>());
  ASSERT_NE(renderer, nullptr);

  engine::FrameRecord shown;
  bool anyShown = false;
  std::vector<engine::FrameRecord::Area> areas;
  int inAreas = 0, compared = 0;
  while (game.Now() < kThroughTheHint) {
    game.Frame();
    const engine::FrameRecord& frame = renderer->Frame();
    if (anyShown && frame.SameAs(shown)) continue;
    const bool partly = anyShown && frame.ChangedAreas(shown, options.width, options.height, areas);
    if (partly) {
      renderer->FinishAreasInto({}, areas);
      ++inAreas;
    } else {
      renderer->Finish();
    }
    shown.CopyForComparison(frame);
    anyShown = true;
    if (!partly || inAreas % kCompareEvery != 0) continue;
    const std::vector<std::uint32_t> drawn(renderer->DrawnPixels(),
                                           renderer->DrawnPixels() + static_cast<std::size_t>(options.width) * options.height);
    ASSERT_TRUE(drawn == DrawnWhole(*renderer)) << "at " << game.Now() << " s";
    ++compared;
  }
  EXPECT_GE(compared, 40) << "the mouse's words and the hint move only parts of the kitchen";
}

}  // namespace
