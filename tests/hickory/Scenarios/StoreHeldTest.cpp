#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"
#include "tests/support/ForkedHelper.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using hickory::testing::ForkedHelper;
using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

constexpr double kPageChange = 1.5;

// Another program (a backup tool, say) holds the store's write lock from the
// test's go until its second go.
void HoldWriteLock(ForkedHelper& self, const fs::path& file) {
  self.AwaitTest();
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_busy_timeout(db, 2000);
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    self.Fail(std::string("helper could not lock: ") + sqlite3_errmsg(db));
  }
  self.Tell();
  self.AwaitTest();
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// What the file itself holds, read by a connection of its own.
std::int32_t StoredInt(const fs::path& file, const std::string& key) {
  return engine::KeyValueStore::Open(file)->GetInt(key, -1);
}

// The child turns the music off while the store is held: the game shows it
// off at once, and the store ends up holding it once it is free, by the
// game's own retry while it plays or when it is paused.
TEST(StoreHeld, ASwitchTurnedWhileTheStoreIsHeldIsKeptOnceItIsFree) {
  struct Case {
    const char* name;
    std::function<void(GameHarness&)> afterRelease;
  };
  const std::vector<Case> cases = {
      {"playing on", [](GameHarness& game) { game.Seconds(engine::KeyValueStore::RetryIntervalSeconds + 0.5); }},
      {"paused",
       [](GameHarness& game) {
         game.Backend().SetPaused(true);
         game.Frame();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hickory::testing::TempFolder folder("hickory-held");
    const fs::path file = folder.Path() / "hickory.db";
    ForkedHelper locker([&file](ForkedHelper& self) { HoldWriteLock(self, file); });
    ASSERT_TRUE(locker.Started());

    HarnessOptions options;
    options.dataDir = folder.Path();
    GameHarness game(options);
    game.Seconds(kPageChange);

    locker.Go();
    ASSERT_TRUE(locker.AwaitHelper());
    engine::SceneObject* button = game.Scene().Find("MenuPage")->FindChild("GameLayout/MusicButton");
    ASSERT_NE(button, nullptr);
    game.Tap(game.ScreenPointOf(*button));
    game.Frames(5);

    EXPECT_FALSE(hickory::Application::AppOptions->PlayBackgroundSound());
    EXPECT_EQ(game.Store().PendingWrites(), 1u);
    EXPECT_EQ(StoredInt(file, "PlayBackgroundSoundValue"), -1) << "the file cannot hold it yet";
    EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "cannot keep changes now"));

    locker.Go();
    EXPECT_EQ(locker.Wait(), 0);
    EXPECT_EQ(locker.Failures(), "");
    c.afterRelease(game);

    EXPECT_EQ(game.Store().PendingWrites(), 0u);
    EXPECT_EQ(StoredInt(file, "PlayBackgroundSoundValue"), 0);
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 0u);
  }
}

}  // namespace
