#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "engine/KeyValueStore.h"

namespace {

std::filesystem::path FreshFolder(const char* name) {
  auto folder = std::filesystem::temp_directory_path() / ("hickory-" + std::string(name) + "-" +
                                                           std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(Launch, EachHeadlessRunCountsOneLaunch) {
  const auto folder = FreshFolder("launch");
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
  std::filesystem::remove_all(folder);
}

TEST(Launch, HelpPrintsUsageAndSucceeds) {
  hickory::app::CommandLine options;
  options.help = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(hickory::app::Run(options), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("--headless"), std::string::npos);
}

}  // namespace
