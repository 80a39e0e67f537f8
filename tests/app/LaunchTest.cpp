/*
 * Runs the launcher from start to exit and checks its exit code, its log and the launch count left
 * in the data folder. A running game holds its data folder, so a second one on the same folder is
 * refused until the first has gone. Refusals must end with a non-zero code and one error line.
 * Temporary folders keep the runs apart from each other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(Launch, EachHeadlessRunCountsOneLaunch) {
  // Declared first so that it is destroyed last, after the store opened inside it below.
  const hickory::testing::TempFolder temp("hickory-launch");
  const std::filesystem::path& folder = temp.Path();
  hickory::app::CommandLine options;
  options.headless = true;
  options.frames = 300;
  options.seed = 1;
  options.dataDir = folder;

  EXPECT_EQ(hickory::app::Run(options), 0);
  EXPECT_EQ(hickory::app::Run(options), 0);

  auto store = engine::KeyValueStore::Open(folder / "hickory.db");
  // A stored value takes two keys, the name with "Value" and the name with "Type". The store is
  // opened here after both runs have ended.
  EXPECT_EQ(store->GetInt("LaunchCountValue"), 2);
  EXPECT_EQ(store->GetString("LaunchCountType"), "Int");
}

TEST(Launch, HelpPrintsUsageAndSucceeds) {
  hickory::app::CommandLine options;
  options.help = true;
  // Capturing must start before the run, as text printed earlier would not be caught.
  testing::internal::CaptureStdout();
  EXPECT_EQ(hickory::app::Run(options), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("--headless"), std::string::npos);
}

// Each refusal comes before a window could open, with one clear line.
TEST(Launch, RefusesWithoutAssetsOrWhileAnotherCopyHoldsTheDataFolder) {
  hickory::testing::TempFolder folder("hickory-refuse");
  const auto empty = folder.Path() / "empty assets";
  std::filesystem::create_directories(empty);

  hickory::testing::HarnessOptions held;
  held.dataDir = folder.Path() / "held";
  // Stays alive through the cases because the last one needs its folder to be in use.
  auto running = std::make_unique<hickory::testing::GameHarness>(held);

  struct Case {
    const char* name;
    std::function<void(hickory::app::CommandLine&)> set;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"missing assets", [&](auto& o) { o.assetsDir = folder.Path() / "nowhere"; }, "No assets folder at"},
      {"empty assets", [&](auto& o) { o.assetsDir = empty; }, "is empty"},
      {"a second copy", [&](auto& o) { o.dataDir = held.dataDir; }, "already running"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hickory::app::CommandLine options;
    // Should a case be accepted by mistake, the run ends after one frame instead of going on.
    options.frames = 1;
    options.dataDir = folder.Path() / "data";
    // Applied after the defaults, so each case differs from a plain run in a single option.
    c.set(options);
    // A new capture for each case makes the count of one error belong to this run alone.
    engine::LogCapture log;
    EXPECT_NE(hickory::app::Run(options), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line));
    EXPECT_FALSE(log.Contains("Drawing with")) << "a window opened";
  }

  // A refused copy counts no launch, and the folder is free again once the
  // first copy has gone.
  running->Frame();
  const int launches = running->Store().GetInt("LaunchCountValue");
  hickory::app::CommandLine again;
  again.headless = true;
  again.frames = 1;
  again.dataDir = held.dataDir;
  EXPECT_NE(hickory::app::Run(again), 0);
  // Released before the new harness is built. A plain assignment would construct the second copy
  // while the first still held the folder.
  running.reset();
  running = std::make_unique<hickory::testing::GameHarness>(held);
  EXPECT_EQ(running->Store().GetInt("LaunchCountValue"), launches + 1) << "only the copies that ran counted";
}

TEST(Launch, AHeadlessScreenTooLargeIsCappedInItsShape) {
  hickory::testing::HarnessOptions options;
  options.width = 16000;
  options.height = 9000;
  // Created before the harness so that a warning logged during start-up is caught.
  engine::LogCapture log;
  hickory::testing::GameHarness game(options);
  game.Frame();
  // Both sides shrink by the same factor: 4096 / 16000 is 0.256, and 9000 x 0.256 is 2304.
  EXPECT_EQ(game.Scene().Platform().ScreenWidth(), 4096);
  EXPECT_EQ(game.Scene().Platform().ScreenHeight(), 2304);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "--size 16000x9000 is larger than a headless screen"));
}

}  // namespace
