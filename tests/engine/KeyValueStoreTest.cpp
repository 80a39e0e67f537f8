/*
 * Checks a key-value store through its public calls: typed reads with fallbacks, deletion,
 * reopening, byte-exact keys and values, and additions that stop at the int32 limits. Where
 * lasting storage matters, a test writes through one store and reads through a second one on the
 * same file, so that the answers come from disk. Two tests also open the file with SQLite
 * directly, one to see what has been committed and one to hold the write lock. AdditionSteps is a
 * shared script that runs once against a free file and once against a locked one.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Owns a folder with a unique name and removes it with its contents when the test ends.
class TempFolder {
 public:
  TempFolder() {
    // The pattern has to be a writable string ending in six X, because mkdtemp replaces them in
    // place with the name it picked.
    std::string pattern = (fs::temp_directory_path() / "hickory-store-XXXXXX").string();
    _path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code error;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    fs::remove_all(_path, error);
  }
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

class KeyValueStoreTest : public ::testing::Test {
 protected:
  fs::path StoreFile() const { return _folder.Path() / "store.db"; }
  // Opens a new store on each call. Calling it while another store is alive gives a second,
  // independent view of the same file.
  std::unique_ptr<engine::KeyValueStore> OpenStore() const {
    return engine::KeyValueStore::Open(StoreFile());
  }

  TempFolder _folder;
};

TEST_F(KeyValueStoreTest, MissingKeysAnswerTheFallback) {
  const auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("absent"));
  EXPECT_EQ(store->GetInt("absent"), 0);
  EXPECT_EQ(store->GetInt("absent", 7), 7);
  EXPECT_EQ(store->GetFloat("absent"), 0.0f);
  EXPECT_EQ(store->GetFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("absent"), "");
  EXPECT_EQ(store->GetString("absent", "none"), "none");
}

// Kinds are not converted into one another: the text "42" does not answer as the number 42. The
// fallbacks differ from the stored values, so a refused read cannot pass for a good one.
TEST_F(KeyValueStoreTest, EachEntryAnswersOnlyAsTheKindItWasWritten) {
  const auto store = OpenStore();
  store->SetInt("int", 42);
  store->SetFloat("float", 2.5f);
  store->SetString("text", "42");

  EXPECT_EQ(store->GetInt("int", -1), 42);
  EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("int", "fallback"), "fallback");

  EXPECT_EQ(store->GetFloat("float", -1.0f), 2.5f);
  EXPECT_EQ(store->GetInt("float", -1), -1);
  EXPECT_EQ(store->GetString("float", "fallback"), "fallback");

  EXPECT_EQ(store->GetString("text", "fallback"), "42");
  EXPECT_EQ(store->GetInt("text", -1), -1);
  EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);

  // Writing another kind under a key replaces the entry and its kind.
  store->SetString("int", "now text");
  EXPECT_EQ(store->GetInt("int", -1), -1);
  EXPECT_EQ(store->GetString("int"), "now text");
}

TEST_F(KeyValueStoreTest, DeleteRemovesEntries) {
  const auto store = OpenStore();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->SetString("c", "3");

  store->DeleteKey("a");
  // Deleting a key that does not exist is allowed and leaves the other entries alone.
  store->DeleteKey("never written");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  // DeleteAll empties the store but does not close it, so a deleted key can be written again.
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a"), 4);
}

TEST_F(KeyValueStoreTest, EntriesSurviveReopening) {
  {
    // The inner scope closes this store, so the one opened after it has to read from the file.
    const auto store = OpenStore();
    EXPECT_EQ(store->File(), StoreFile());
    store->SetInt("launches", 3);
    store->SetFloat("volume", 0.25f);
    store->SetString("name", "Hickory");
    store->SetInt("deleted", 1);
    store->DeleteKey("deleted");
  }
  const auto store = OpenStore();
  EXPECT_EQ(store->GetInt("launches"), 3);
  EXPECT_EQ(store->GetFloat("volume"), 0.25f);
  EXPECT_EQ(store->GetString("name"), "Hickory");
  EXPECT_FALSE(store->HasKey("deleted"));
}

// What another program sees the moment a write returns: the write is
// committed on its own, not waiting for a Save or for the store to close.
TEST_F(KeyValueStoreTest, EveryWriteIsCommittedAtOnce) {
  const auto store = OpenStore();
  store->SetInt("counter", 5);

  sqlite3* other = nullptr;
  // Opened while the store is still open, so nothing written on closing can help the result.
  ASSERT_EQ(sqlite3_open_v2(StoreFile().c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // The cast is needed because the keys are stored as blobs, and in SQLite a blob does not equal a
  // text with the same bytes.
  ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT value FROM entries WHERE key = CAST('counter' AS BLOB)", -1,
                               &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 5);
  sqlite3_finalize(statement);

  // WAL mode is recorded in the database file, so a second connection sees it too.
  ASSERT_EQ(sqlite3_prepare_v2(other, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  // Compared before the statement is finalized, since that frees the text.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(other);
}

// The byte strings are used both as keys and as values, so an error in quoting, length or encoding
// shows up on either side.
TEST_F(KeyValueStoreTest, KeysAndValuesRoundTripByteForByte) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string emojiRun;
  // The character takes four bytes in UTF-8, so 2500 of them make the 10,000.
  for (int i = 0; i < 2500; ++i) emojiRun += "\U0001F42D";  // 10,000 bytes of mice
  const std::vector<Case> cases = {
      {"empty", ""},
      {"quotes", "it's a \"quoted\" `key`"},
      {"sql", "x'); DROP TABLE entries; --"},
      {"nul bytes", std::string("a\0b\0", 4)},
      {"lone nul", std::string(1, '\0')},
      {"emoji", "cheese \U0001F9C0 mouse \U0001F42D"},
      {"invalid utf-8", "\xff\xfe\xc3"},
      {"ten thousand characters", std::string(10000, 'k')},
      {"ten thousand bytes of emoji", emojiRun},
  };

  {
    const auto store = OpenStore();
    for (const Case& c : cases) {
      store->SetString(c.bytes, "value of " + c.bytes);
      // The prefix "value:" keeps these keys apart from the raw byte strings used as keys in the
      // line above.
      store->SetString("value:" + std::string(c.name), c.bytes);
    }
  }
  const auto store = OpenStore();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(store->HasKey(c.bytes));
    EXPECT_EQ(store->GetString(c.bytes), "value of " + c.bytes);
    // A lost entry would answer "fallback", which is none of the stored values.
    EXPECT_EQ(store->GetString("value:" + std::string(c.name), "fallback"), c.bytes);
  }
  // Keys that differ only after a NUL byte are different keys.
  EXPECT_FALSE(store->HasKey("a"));
  // The stored key is the four bytes a, NUL, b, NUL. Its first three bytes must not find it, nor
  // must the lone "a" above, as they would if keys ended at a NUL or were matched by prefix.
  EXPECT_FALSE(store->HasKey(std::string("a\0b", 3)));
}

// Covers the ends of both ranges and the float values that are easily lost on the way: negative
// zero, the smallest denormal and the infinities.
TEST_F(KeyValueStoreTest, NumbersRoundTripBitForBit) {
  const std::vector<std::int32_t> ints = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()};
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     0.1f,
                                     -3.75f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  {
    const auto store = OpenStore();
    for (std::size_t i = 0; i < ints.size(); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
      store->SetFloat("f" + std::to_string(i), floats[i]);
    }
    // Kept out of the list because the test asks just that the value is still a NaN, not that its
    // bits are the same.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  const auto store = OpenStore();
  for (std::size_t i = 0; i < ints.size(); ++i) {
    // The fallback 12345 is not among the stored numbers, so a missing entry cannot look right.
    EXPECT_EQ(store->GetInt("i" + std::to_string(i), 12345), ints[i]);
  }
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // Compared as bits, because 0.0f and -0.0f are equal as floats and a lost sign would go
    // unseen.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f" + std::to_string(i), 12345.0f)),
              std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i];
  }
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
}

TEST_F(KeyValueStoreTest, CreatesMissingFolders) {
  // Neither "a" nor "b" exists yet, so opening has to create both levels, and it must do so
  // without a warning.
  const fs::path file = _folder.Path() / "a" / "b" / "store.db";
  engine::LogCapture log;
  {
    const auto store = engine::KeyValueStore::Open(file);
    store->SetInt("x", 1);
    EXPECT_EQ(store->File(), file);
  }
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(engine::KeyValueStore::Open(file)->GetInt("x"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// Each step, then what the keys read: the same in the file as in memory.
struct AdditionStep {
  // The change to make, after which the key below must read as the given number.
  std::function<void(engine::KeyValueStore&)> change;
  const char* key;
  // Read with the fallback -1, so -1 here means that the key holds no integer. A step whose true
  // result is -1 could not be told from a missing entry.
  std::int32_t reads;
};

// The steps build on one another and must run in order. An addition to a missing key or to a text
// counts from zero: "text" holds "9" and reads 4 after adding 4, not 13. Sums stop at the limits:
// Max - 1 plus 5 gives Max, and Min plus -1 stays Min. After its deletion "count" starts again
// from zero and reads 1, with nothing left of the earlier -2.
const std::vector<AdditionStep>& AdditionSteps() {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  static const std::vector<AdditionStep> steps = {
      {[](engine::KeyValueStore& s) { s.AddInt("absent", 2); }, "absent", 2},
      {[](engine::KeyValueStore& s) { s.SetInt("count", 5); }, "count", 5},
      {[](engine::KeyValueStore& s) { s.AddInt("count", -7); }, "count", -2},
      {[](engine::KeyValueStore& s) { s.SetString("text", "9"); }, "text", -1},
      {[](engine::KeyValueStore& s) { s.AddInt("text", 4); }, "text", 4},
      {[](engine::KeyValueStore& s) { s.SetInt("top", Max - 1); }, "top", Max - 1},
      {[](engine::KeyValueStore& s) { s.AddInt("top", 5); }, "top", Max},
      {[](engine::KeyValueStore& s) { s.AddInt("bottom", Min); }, "bottom", Min},
      {[](engine::KeyValueStore& s) { s.AddInt("bottom", -1); }, "bottom", Min},
      {[](engine::KeyValueStore& s) { s.DeleteKey("count"); }, "count", -1},
      {[](engine::KeyValueStore& s) { s.AddInt("count", 1); }, "count", 1},
  };
  return steps;
}

void ExpectAdditionResults(const engine::KeyValueStore& store) {
  // Later steps overwrite earlier ones for the same key, so what remains is the final state:
  // absent 2, bottom Min, count 1, text 4, top Max.
  std::map<std::string, std::int32_t> last;
  for (const AdditionStep& step : AdditionSteps()) last[step.key] = step.reads;
  for (const auto& [key, value] : last) EXPECT_EQ(store.GetInt(key, -1), value) << key;
}

TEST_F(KeyValueStoreTest, AddingStopsAtTheEndsOfTheRangeAndCountsOtherKindsFromZero) {
  const auto store = OpenStore();
  for (const AdditionStep& step : AdditionSteps()) {
    step.change(*store);
    EXPECT_EQ(store->GetInt(step.key, -1), step.reads) << step.key;
  }
  // The first store is still open, so the second one sees what was committed and not what a
  // closing store would write.
  ExpectAdditionResults(*OpenStore());
}

// While another connection holds the write lock the changes wait in memory;
// what they read then is what the file holds once they are written.
TEST_F(KeyValueStoreTest, ChangesThatWaitReadAsTheFileWillHoldThem) {
  const auto store = OpenStore();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without changing anything. In WAL mode the store
  // can still read beside it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  for (const AdditionStep& step : AdditionSteps()) {
    step.change(*store);
    EXPECT_EQ(store->GetInt(step.key, -1), step.reads) << step.key;
  }
  // Shows that the lock really held the changes back; without this the test could pass on plain
  // writes. The exact number is left open.
  EXPECT_GT(store->PendingWrites(), 0u);

  // The lock has to be released before the retry, or the changes would go on waiting.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->RetryPendingWrites());
  // Checked twice after the retry: through the store that held the waiting changes, and through a
  // fresh one that knows just the file.
  ExpectAdditionResults(*store);
  ExpectAdditionResults(*OpenStore());
}

TEST(KeyValueStoreInMemory, WorksWithoutAFile) {
  const auto store = engine::KeyValueStore::OpenInMemory();
  EXPECT_TRUE(store->File().empty());
  store->SetString("k", std::string("v\0w", 3));
  // Save has no file to work on here, and it must leave the entries as they are.
  store->Save();
  EXPECT_EQ(store->GetString("k"), std::string("v\0w", 3));
  // The first store is still alive, so this shows that two stores in memory share nothing.
  EXPECT_EQ(engine::KeyValueStore::OpenInMemory()->HasKey("k"), false);
}

}  // namespace
