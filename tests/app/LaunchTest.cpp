#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "engine/KeyValueStore.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(Launch, EachHeadlessRunCountsOneLaunch) {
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
  EXPECT_EQ(store->GetInt("LaunchCountValue"), 2);
  EXPECT_EQ(store->GetString("LaunchCountType"), "Int");
}

TEST(Launch, HelpPrintsUsageAndSucceeds) {
  hickory::app::CommandLine options;
  options.help = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(hickory::app::Run(options), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("--headless"), std::string::npos);
}

}  // namespace
