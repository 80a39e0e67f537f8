/*
 * Starts the game and checks what a launch leaves behind: a drawn splash, a launch count kept in
 * the data folder, and a log that does not repeat itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/KeyValueStore.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

// Samples every 97th pixel of four bytes, about 8,100 of a 1024 by 768 picture, and ignores the
// fourth byte. A blank picture gives one colour.
std::size_t DistinctColours(const engine::Image& image) {
  std::set<std::uint32_t> colours;
  const auto& pixels = image.Pixels();
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 97) {
    colours.insert(pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16);
  }
  return colours.size();
}

TEST(GameStart, TheSplashIsDrawnAndTheLaunchCounted) {
  HarnessOptions options;
  options.splash = true;
  options.width = 1024;
  options.height = 768;
  GameHarness game(options);
  game.Frames(10);
  EXPECT_EQ(game.Store().GetInt("LaunchCountValue"), 1);

  const engine::Image shot = game.Screenshot();
  EXPECT_EQ(shot.Width(), 1024);
  EXPECT_EQ(shot.Height(), 768);
  EXPECT_GT(DistinctColours(shot), 10u);
}

TEST(GameStart, ProgressSurvivesARestartOnTheSameFolder) {
  const hickory::testing::TempFolder folder("hickory-restart");
  HarnessOptions options;
  options.dataDir = folder.Path();
  {
    // The inner scope ends the first game before the second opens the same folder, and the folder
    // outlives both.
    GameHarness first(options);
    first.Frames(3);
  }
  {
    GameHarness second(options);
    second.Frames(3);
    EXPECT_EQ(second.Store().GetInt("LaunchCountValue"), 2);
  }
}

// A session can be followed in the log: each fact said once, each clip as it plays.
TEST(GameStart, TheLogSaysEachFactOfTheStartOnceAndEachClipAsItPlays) {
  GameHarness game;
  game.Seconds(3.0);
  std::map<std::string, int> said;
  for (const engine::LogLine& line : game.Log().Lines()) {
    // Debug lines are left out, since a clip played twice may rightly be logged twice.
    if (line.level != engine::LogLevel::Debug) ++said[line.text];
  }
  for (const auto& [text, times] : said) EXPECT_EQ(times, 1) << text;
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Debug, "Playing BackgroundMusic"));
}

}  // namespace
