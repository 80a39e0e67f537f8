/*
 * Checks how options reach the key-value store and come back from it: defaults on an empty store,
 * the keys behind an option, cheese counts per shelf, a reopened file and two copies changing one
 * file at once. The simpler tests use an in-memory store that is new for each test, while the last
 * two open a file in a temporary folder. Key names and type words are spelled out here, because a
 * changed name would leave already stored options unread.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "hickory/OptionsProvider.h"
#include "tests/support/ForkedHelper.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using hickory::OptionsProvider;

// One row per boolean option, with the getter and setter as member pointers, so that the same loop
// can test them all. The name is the base of the stored keys.
struct Flag {
  const char* name;
  bool defaultValue;
  bool (OptionsProvider::*read)() const;
  void (OptionsProvider::*write)(bool);
};

// The rows with a default of true make sure that a missing key is not simply read as false.
const std::vector<Flag> Flags = {
    {"KitchenDragHintShown", false, &OptionsProvider::KitchenDragHintShown,
     &OptionsProvider::SetKitchenDragHintShown},
    {"KitchenHintShown", false, &OptionsProvider::KitchenHintShown,
     &OptionsProvider::SetKitchenHintShown},
    {"PlayRoomHintShown", false, &OptionsProvider::PlayRoomHintShown,
     &OptionsProvider::SetPlayRoomHintShown},
    {"SafeHintShown", false, &OptionsProvider::SafeHintShown, &OptionsProvider::SetSafeHintShown},
    {"HallHintShown", false, &OptionsProvider::HallHintShown, &OptionsProvider::SetHallHintShown},
    {"DigitalClockHintShowed", false, &OptionsProvider::DigitalClockHintShowed,
     &OptionsProvider::SetDigitalClockHintShowed},
    {"PlayBackgroundSound", true, &OptionsProvider::PlayBackgroundSound,
     &OptionsProvider::SetPlayBackgroundSound},
    {"ShowPantryButton", false, &OptionsProvider::ShowPantryButton,
     &OptionsProvider::SetShowPantryButton},
    {"IsFirstCheese", true, &OptionsProvider::IsFirstCheese, &OptionsProvider::SetIsFirstCheese},
};

class OptionsProviderTest : public ::testing::Test {
 protected:
  // Declared before _options, which is built from a reference to it and must be destroyed first.
  std::unique_ptr<engine::KeyValueStore> _store = engine::KeyValueStore::OpenInMemory();
  OptionsProvider _options{*_store};
};

TEST_F(OptionsProviderTest, AFreshInstallationReadsTheDefaults) {
  // Missing keys are the normal case on a new store, so reading them must not log a line.
  engine::LogCapture log;
  for (const Flag& flag : Flags) EXPECT_EQ((_options.*flag.read)(), flag.defaultValue) << flag.name;
  for (int shelf = 1; shelf <= 4; ++shelf) EXPECT_EQ(_options.GetCheeseCountOnShelf(shelf), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(OptionsProviderTest, EachFlagIsABooleanOptionUnderItsName) {
  for (const Flag& flag : Flags) {
    SCOPED_TRACE(flag.name);
    const std::string name = flag.name;
    // The opposite of the default is written first, because a setter that did nothing would pass
    // with the default itself.
    const bool changed = !flag.defaultValue;
    (_options.*flag.write)(changed);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(_store->GetInt(name + "Value", -1), changed ? 1 : 0);
    EXPECT_EQ(_store->GetString(name + "Type"), "Boolean");
    EXPECT_EQ((_options.*flag.read)(), changed);

    // Writing the default is stored too, not forgotten.
    (_options.*flag.write)(flag.defaultValue);
    EXPECT_EQ(_store->GetInt(name + "Value", -1), flag.defaultValue ? 1 : 0);
    EXPECT_EQ((_options.*flag.read)(), flag.defaultValue);
  }
}

TEST_F(OptionsProviderTest, ShelfNamesUsePlainDigits) {
  EXPECT_EQ(OptionsProvider::GetShelfName(1), "Shelf1CheeseCount");
  EXPECT_EQ(OptionsProvider::GetShelfName(4), "Shelf4CheeseCount");
  EXPECT_EQ(OptionsProvider::GetShelfName(10), "Shelf10CheeseCount");
}

TEST_F(OptionsProviderTest, CheeseCountsChangePerShelf) {
  // The second argument is added to the count and does not replace it, so 1 and 1 give 2.
  _options.ChangeCheeseCountOnShelf(2, 1);
  _options.ChangeCheeseCountOnShelf(2, 1);
  EXPECT_EQ(_options.GetCheeseCountOnShelf(2), 2);
  EXPECT_EQ(_store->GetInt("Shelf2CheeseCountValue"), 2);
  EXPECT_EQ(_store->GetString("Shelf2CheeseCountType"), "Int");
  for (const int other : {1, 3, 4}) EXPECT_EQ(_options.GetCheeseCountOnShelf(other), 0) << other;

  _options.ChangeCheeseCountOnShelf(3, 1);
  _options.ChangeCheeseCountOnShelf(3, -1);
  EXPECT_EQ(_options.GetCheeseCountOnShelf(3), 0);
  // A count that returns to 0 keeps its key; the entry is not erased.
  EXPECT_TRUE(_store->HasKey("Shelf3CheeseCountValue"));
}

TEST(OptionsProviderRestart, OptionsSurviveARestart) {
  std::string pattern = (fs::temp_directory_path() / "hickory-options-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so it needs a writable string.
  const fs::path folder = mkdtemp(pattern.data());
  const fs::path file = folder / "options.db";
  {
    // The block ends the store's life before the next one opens the same file, as a restart would.
    const auto store = engine::KeyValueStore::Open(file);
    OptionsProvider options(*store);
    options.SetPlayBackgroundSound(false);
    options.ChangeCheeseCountOnShelf(1, 3);
    options.SetIsFirstCheese(false);
  }
  {
    const auto store = engine::KeyValueStore::Open(file);
    OptionsProvider options(*store);
    EXPECT_FALSE(options.PlayBackgroundSound());
    EXPECT_EQ(store->GetString("PlayBackgroundSoundType"), "Boolean");
    EXPECT_EQ(options.GetCheeseCountOnShelf(1), 3);
    EXPECT_FALSE(options.IsFirstCheese());
  }
  fs::remove_all(folder);
}

// Two copies of the game on one store: every cheese and every start counts.
TEST(OptionsProviderTwoCopies, ChangingOneShelfAtOnceLosesNothing) {
  constexpr int Rounds = 150;
  hickory::testing::TempFolder folder("hickory-options");
  const fs::path file = folder.Path() / "options.db";
  const auto play = [&file](hickory::testing::ForkedHelper& self) {
    engine::Log::SetEchoToStderr(false);
    self.AwaitTest();
    // Each copy opens its own store on the shared file, so the two meet only in the file.
    const auto store = engine::KeyValueStore::Open(file);
    OptionsProvider options(*store);
    options.IncrementLaunchCount();
    for (int i = 0; i < Rounds; ++i) {
      // Each round adds 2 - 1 = 1 in two separate changes, so 150 rounds give 150 per copy and 300
      // for both. A single lost change would shift that total by 2 or by 1.
      options.ChangeCheeseCountOnShelf(2, 2);
      options.ChangeCheeseCountOnShelf(2, -1);
    }
  };
  hickory::testing::ForkedHelper first(play);
  hickory::testing::ForkedHelper second(play);
  ASSERT_TRUE(first.Started() && second.Started());
  // Both copies are released before either is waited for; waiting in between would run them one
  // after the other, without overlap.
  first.Go();
  second.Go();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(second.Wait(), 0);

  const auto store = engine::KeyValueStore::Open(file);
  OptionsProvider options(*store);
  EXPECT_EQ(options.GetCheeseCountOnShelf(2), 2 * Rounds);
  EXPECT_EQ(options.LaunchCount(), 2);
  EXPECT_EQ(store->GetString("Shelf2CheeseCountType"), "Int");
}

}  // namespace
