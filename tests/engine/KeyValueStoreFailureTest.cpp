/*
 * Damages, locks or starves the file of a key-value store and checks that stored entries and new
 * changes come through. Broken files are built by hand and opened, then the log and the folder
 * show what was moved aside. Locks held elsewhere, full disks and missing permissions need a
 * second process, run by a ForkedHelper: its Tell releases the test's AwaitHelper, and the test's
 * Go releases its AwaitTest. The helper reports through Fail, which the test collects with Wait
 * and Failures. Stores are closed before a fork or opened after it, because an SQLite connection
 * must not be carried into a child process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "tests/support/ForkedHelper.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using hickory::testing::ForkedHelper;
using hickory::testing::TempFolder;

// An absent file reads as an empty string, since an iterator over a stream that did not open is at
// its end from the start.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller opens a store on it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Holds a lock on the file from another process until the test lets go.
// EXCLUSIVE keeps out readers in rollback mode and writers in WAL mode.
void HoldExclusiveLock(ForkedHelper& helper, const fs::path& file) {
  // The connection is opened inside the helper process, which makes the lock belong to that
  // process and not to the test.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    helper.Fail(std::string("helper could not lock: ") + sqlite3_errmsg(db));
  }
  // Sent after BEGIN EXCLUSIVE, so a test that waits in AwaitHelper goes on against a lock that is
  // already held.
  helper.Tell();
  helper.AwaitTest();
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Gives the tests one store path in a temporary folder and the checks they share about files moved
// aside and the store that replaces them.
class KeyValueStoreFailureTest : public ::testing::Test {
 protected:
  fs::path StoreFile() const { return _folder.Path() / "store.db"; }

  // The files the store moved aside, without their companions.
  std::vector<fs::path> BrokenFiles() const {
    // The whole name has to match: a stamp of eight digits, T, six digits and Z, then perhaps a
    // number such as "-1" that tells apart files with the same stamp. A companion ending in "-wal"
    // does not match and is not counted.
    static const std::regex name(R"(store\.db\.broken-\d{8}T\d{6}Z(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(_folder.Path())) {
      if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
  }

  void CreateStoreWith(const std::string& key, const std::string& value) const {
    // The store is a temporary and closes at the end of the statement. Callers rely on that: they
    // fork or look at the companion files next.
    engine::KeyValueStore::Open(StoreFile())->SetString(key, value);
  }

  // A fresh store after a failure: it works and keeps what it is given.
  void ExpectFreshWorkingStore(engine::KeyValueStore& store) const {
    // A store in memory answers an empty path, so this check shows that the replacement lives on
    // disk under the original name.
    EXPECT_EQ(store.File(), StoreFile());
    EXPECT_FALSE(store.HasKey("old"));
    store.SetInt("fresh", 11);
    EXPECT_EQ(store.GetInt("fresh"), 11);
  }

  // The caller has to create the LogCapture before it opens the store and after its own
  // preparations, or the count of one would not hold.
  void ExpectOneErrorNaming(const engine::LogCapture& log, const fs::path& broken) const {
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, StoreFile().string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, broken.string()));
  }

  TempFolder _folder{"hickory-store"};
};

std::string RandomBytes(std::size_t count) {
  // The fixed seed makes each call give the same sequence, so a failure can be repeated and a
  // shorter result is a prefix of a longer one.
  std::mt19937 generator(7);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

// Each case makes a file that cannot serve as a store, and opening it must keep the old bytes
// under a new name, log one error and hand back a working store.
TEST_F(KeyValueStoreFailureTest, BadFilesAreMovedAsideAndReplaced) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"garbage bytes", [](const fs::path& file) { WriteBytes(file, RandomBytes(8192)); }},
      {"text file", [](const fs::path& file) { WriteBytes(file, "LaunchCount=3\n"); }},
      {"truncated database",
       [this](const fs::path& file) {
         {
           // The inner scope closes the store before the file is cut, so that SQLite has moved the
           // write-ahead log into the main file.
           const auto store = engine::KeyValueStore::Open(file);
           // 200 values of 900 bytes are 180,000 bytes, so half of the file still holds the SQLite
           // header but lacks many of the pages it refers to.
           for (int i = 0; i < 200; ++i) store->SetString("old" + std::to_string(i), RandomBytes(900));
         }
         fs::resize_file(file, fs::file_size(file) / 2);
         (void)this;
       }},
      {"database of another program",
       [](const fs::path& file) {
         // This file is a healthy SQLite database and even has a table named entries, but with
         // other columns. Being readable by SQLite is thus not enough for a file to be accepted.
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE entries (name TEXT, amount INTEGER)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files moved aside by the case before would be counted again by BrokenFiles, so the folder
    // starts empty for each case.
    fs::remove_all(_folder.Path());
    fs::create_directories(_folder.Path());
    c.make(StoreFile());
    // Read before Open, which puts a fresh store under this name.
    const std::string oldBytes = ReadBytes(StoreFile());

    engine::LogCapture log;
    const auto store = engine::KeyValueStore::Open(StoreFile());

    const std::vector<fs::path> broken = BrokenFiles();
    // A fatal assertion, because the lines below index broken[0].
    ASSERT_EQ(broken.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of the failure message.
    EXPECT_TRUE(ReadBytes(broken[0]) == oldBytes) << "the old bytes changed";
    ExpectOneErrorNaming(log, broken[0]);
    ExpectFreshWorkingStore(*store);
  }
}

TEST_F(KeyValueStoreFailureTest, AFolderInPlaceOfTheFileIsMovedAside) {
  // Creates a folder named store.db with a folder in it, so the path exists but cannot be opened
  // as a database.
  fs::create_directories(StoreFile() / "inside");
  engine::LogCapture log;
  const auto store = engine::KeyValueStore::Open(StoreFile());

  const std::vector<fs::path> broken = BrokenFiles();
  ASSERT_EQ(broken.size(), 1u);
  // The folder moves as a whole, with its contents.
  EXPECT_TRUE(fs::is_directory(broken[0] / "inside"));
  ExpectOneErrorNaming(log, broken[0]);
  ExpectFreshWorkingStore(*store);
}

// Nothing can be moved aside here, and nothing is deleted: the game runs on
// with a store in memory.
TEST_F(KeyValueStoreFailureTest, WithoutAUsableFolderTheStoreLivesInMemory) {
  // The blocker is a plain file, so the path below it can be neither opened nor created as a
  // folder, and there is no place to move anything to.
  const fs::path blocker = _folder.Path() / "not a folder";
  WriteBytes(blocker, "a file where the folder should be");
  engine::LogCapture log;
  const auto store = engine::KeyValueStore::Open(blocker / "store.db");

  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, blocker.string()));
  // An empty path is how a caller can tell that the store has no file and its entries will not
  // outlast it.
  EXPECT_TRUE(store->File().empty());
  store->SetInt("fresh", 11);
  EXPECT_EQ(store->GetInt("fresh"), 11);
  // The file in the way belongs to someone else and must come through unchanged.
  EXPECT_EQ(ReadBytes(blocker), "a file where the folder should be");
}

TEST_F(KeyValueStoreFailureTest, AFreshStoreReopensWithoutComplaint) {
  engine::LogCapture log;
  engine::KeyValueStore::Open(StoreFile())->SetInt("fresh", 11);
  // A file of zero bytes is an empty database, not a broken one.
  WriteBytes(_folder.Path() / "empty.db", "");
  // BrokenFiles looks for names that begin with store.db, so for empty.db it is the error count
  // below that would show a file moved aside.
  engine::KeyValueStore::Open(_folder.Path() / "empty.db")->SetInt("x", 1);

  EXPECT_EQ(engine::KeyValueStore::Open(StoreFile())->GetInt("fresh"), 11);
  EXPECT_TRUE(BrokenFiles().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Two broken files turn up under the same name in quick succession, when their time stamps may
// well be equal. Both have to be kept, so the second needs a name of its own.
TEST_F(KeyValueStoreFailureTest, AnEarlierBrokenFileIsNeverOverwritten) {
  WriteBytes(StoreFile(), "first broken file");
  engine::KeyValueStore::Open(StoreFile())->SetInt("fresh", 11);
  // The store from the line above is closed by now, so this replaces a healthy file with a broken
  // one.
  WriteBytes(StoreFile(), "second broken file");
  engine::KeyValueStore::Open(StoreFile())->SetInt("fresh", 12);

  const std::vector<fs::path> broken = BrokenFiles();
  ASSERT_EQ(broken.size(), 2u);
  std::vector<std::string> contents = {ReadBytes(broken[0]), ReadBytes(broken[1])};
  // The contents are sorted because the test does not say which of the two names holds which text.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

// A log left beside a broken file belongs to it; replayed into the fresh
// store it would damage that one.
TEST_F(KeyValueStoreFailureTest, CompanionFilesMoveWithTheBrokenFile) {
  WriteBytes(StoreFile(), RandomBytes(4096));
  const fs::path log = fs::path(StoreFile().string() + "-wal");
  WriteBytes(log, "old write-ahead log");

  const auto store = engine::KeyValueStore::Open(StoreFile());
  const std::vector<fs::path> broken = BrokenFiles();
  ASSERT_EQ(broken.size(), 1u);
  // SQLite finds a log by adding "-wal" to the database name, so the log has to take the new base
  // name to stay with its file.
  EXPECT_EQ(ReadBytes(broken[0].string() + "-wal"), "old write-ahead log");
  ExpectFreshWorkingStore(*store);
}

// A file written in rollback mode by another program, which holds its
// readers out while it writes.
void MakeRollbackModeStore(const fs::path& file) {
  // The table has to match the layout the store expects, or opening would move the file aside like
  // that of another program. The key is cast to a blob because SQLite does not treat a text and a
  // blob as equal, even with the same bytes. Kind 3 is what makes the entry readable through
  // GetString.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=DELETE;"
               "CREATE TABLE entries (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
               " value) WITHOUT ROWID;"
               "INSERT INTO entries VALUES (CAST('old' AS BLOB), 3, CAST('kept' AS BLOB))",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// What the file holds for a text key, read by a connection of its own.
std::string StoredText(const fs::path& file, const std::string& key) {
  // The marker "<absent>" tells a missing entry from a stored one. Since the store is opened anew,
  // the answer comes from the file and not from changes still waiting in another store.
  return engine::KeyValueStore::Open(file)->GetString(key, "<absent>");
}

// A store someone else holds is the child's progress all the same: it is
// waited for, never set aside, and gets every change made meanwhile.
TEST_F(KeyValueStoreFailureTest, AStoreAnotherProcessHoldsIsWaitedForAndKeepsEveryChange) {
  using Access = engine::KeyValueStore::Access;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    // When true, the helper lets go by itself after a short sleep; when false, it holds the lock
    // until the test calls Go.
    bool releasedWhileOpening;
    // What Open reports about the file. In WAL mode this is Writable although the lock is held,
    // since the store can be read and a single refused write just waits.
    Access accessWhileHeld;
    bool readableWhileHeld;
  };
  const std::vector<Case> cases = {
      {"store in WAL mode: readers pass the writer", [this](const fs::path&) { CreateStoreWith("old", "kept"); },
       false, Access::Writable, true},
      {"rollback mode, held beyond the wait", MakeRollbackModeStore, false, Access::Unavailable, false},
      {"rollback mode, let go while opening", MakeRollbackModeStore, true, Access::Writable, true},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(_folder.Path());
    fs::create_directories(_folder.Path());
    c.make(StoreFile());

    // Copied out of the case so that the lambda can capture it by value.
    const bool releasedWhileOpening = c.releasedWhileOpening;
    ForkedHelper locker([this, releasedWhileOpening](ForkedHelper& self) {
      sqlite3* db = nullptr;
      sqlite3_open(StoreFile().c_str(), &db);
      if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        self.Fail(std::string("helper could not lock: ") + sqlite3_errmsg(db));
      }
      self.Tell();
      if (releasedWhileOpening) {
        // 0.3 seconds has to be shorter than the time Open is willing to wait, or this case would
        // end as Unavailable like the one before it.
        usleep(300'000);
      } else {
        self.AwaitTest();
      }
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    });
    ASSERT_TRUE(locker.Started());
    // Returns once the helper has the lock, so Open below is sure to meet it.
    ASSERT_TRUE(locker.AwaitHelper());

    engine::LogCapture log;
    const auto store = engine::KeyValueStore::Open(StoreFile());
    EXPECT_EQ(store->CurrentAccess(), c.accessWhileHeld);
    // In rollback mode the lock keeps readers out as well, so the entry cannot be read yet and the
    // fallback answers.
    EXPECT_EQ(store->GetString("old"), c.readableWhileHeld ? "kept" : "");

    store->SetString("won", "cheese");
    EXPECT_EQ(store->GetString("won"), "cheese") << "a waiting change reads as made";
    // A locked file is not a broken one: moving it aside would take the data from under the
    // process that is using it.
    EXPECT_TRUE(BrokenFiles().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // In the case that lets go early the file is free by now, so the change went straight in and
    // there is neither a waiting write nor a warning to expect.
    if (!releasedWhileOpening) {
      EXPECT_EQ(store->PendingWrites(), 1u);
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "another program is using it"));
      locker.Go();
    }
    // The helper has ended after this, so its lock is gone before the retry.
    EXPECT_EQ(locker.Wait(), 0);
    EXPECT_EQ(locker.Failures(), "");

    // Also answers true when nothing waits, as in the case that let go early.
    EXPECT_TRUE(store->RetryPendingWrites());
    EXPECT_EQ(store->CurrentAccess(), Access::Writable);
    EXPECT_EQ(store->GetString("old"), "kept");
    // Read through a second store, which sees the change only if it was committed to the file.
    EXPECT_EQ(StoredText(StoreFile(), "won"), "cheese");
    EXPECT_EQ(StoredText(StoreFile(), "old"), "kept");
    EXPECT_TRUE(BrokenFiles().empty());
  }
}

// The write that waits goes in before the next one, so the file gets the
// changes in the order the child made them.
TEST_F(KeyValueStoreFailureTest, AWriteRefusedWhileAnotherProcessWritesGoesInWithTheNextWrite) {
  // The helper is started before the store is opened, so it inherits no connection. It waits
  // twice: the first Go makes it take the lock, the second makes it let go.
  ForkedHelper locker([this](ForkedHelper& self) {
    self.AwaitTest();
    HoldExclusiveLock(self, StoreFile());
  });
  ASSERT_TRUE(locker.Started());

  const auto store = engine::KeyValueStore::Open(StoreFile());
  // Written while the file is free, so that there is a stored value for the refused write to
  // replace.
  store->SetString("old", "kept");
  locker.Go();
  ASSERT_TRUE(locker.AwaitHelper());

  // Begins after the lock is taken, so the counts below cover just the refused writes.
  engine::LogCapture log;
  store->SetString("old", "eaten");
  store->AddInt("count", 2);
  // Reads look at the waiting changes first; the file still holds "kept" at this point.
  EXPECT_EQ(store->GetString("old"), "eaten");
  EXPECT_EQ(store->GetInt("count"), 2);
  EXPECT_EQ(store->PendingWrites(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "the reason is said once";

  locker.Go();
  EXPECT_EQ(locker.Wait(), 0);
  // The lock is gone, so this call first writes the two waiting changes and then its own. Were the
  // waiting ones written last, "old" would end as "eaten".
  store->SetString("old", "eaten again");
  store->AddInt("count", 1);
  EXPECT_EQ(store->PendingWrites(), 0u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "keeps changes again"));

  const auto reopened = engine::KeyValueStore::Open(StoreFile());
  EXPECT_EQ(reopened->GetString("old"), "eaten again");
  // The addition of 2 that waited and the later addition of 1 both count: 2 + 1 = 3.
  EXPECT_EQ(reopened->GetInt("count"), 3);
}

// A full disk, made by a file size limit in a child process.
TEST_F(KeyValueStoreFailureTest, AWriteOnAFullDiskWaitsUntilThereIsSpace) {
  // Large enough that writing it has to extend the write-ahead log.
  const std::string big(100000, 'x');
  ForkedHelper writer([&](ForkedHelper& self) {
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error, much as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture log;
    {
      const auto store = engine::KeyValueStore::Open(StoreFile());
      store->SetString("small", "old");
      store->SetString("big", "old");

      const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
      const auto walSize = fs::file_size(StoreFile().string() + "-wal");
      // The limit is the present size of the log, so what is there can stay but nothing can be
      // appended. Only the soft limit is lowered; the hard one stays unlimited, which lets the
      // process raise it again without privileges.
      const rlimit full{walSize, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &full);

      // Replaces a value already on disk. Until there is space the new value is read from memory
      // and "old" stays in the file.
      store->SetString("big", big);
      if (store->GetString("big") != big) self.Fail("the waiting value does not read");
      if (store->GetString("small") != "old") self.Fail("small lost its value");
      if (store->PendingWrites() != 1) self.Fail("the write does not wait");
      if (store->RetryPendingWrites()) self.Fail("the retry claims success on a full disk");
      if (log.Count(engine::LogLevel::Error) != 0) self.Fail("a waiting write was called an error");

      setrlimit(RLIMIT_FSIZE, &unlimited);
      if (!store->RetryPendingWrites()) self.Fail("the store did not write once there was space");

      // Refused up to the end: the loss is said, not kept quiet.
      setrlimit(RLIMIT_FSIZE, &full);
      // Still waiting when the scope ends, so closing the store is the last chance to write it.
      // The log is declared outside the scope to catch what the closing store says.
      store->SetString("late", big);
    }
    if (!log.Contains(engine::LogLevel::Error, "are lost (\"late\")")) self.Fail("the loss was not said");
  });
  ASSERT_TRUE(writer.Started());
  EXPECT_EQ(writer.Wait(), 0);
  EXPECT_EQ(writer.Failures(), "");

  engine::LogCapture log;
  const auto store = engine::KeyValueStore::Open(StoreFile());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // The test process has no size limit, so it sees what really reached the disk: the retried
  // value, and no trace of the lost one.
  EXPECT_EQ(store->GetString("small"), "old");
  EXPECT_EQ(store->GetString("big"), big);
  EXPECT_FALSE(store->HasKey("late"));
}

// No room even for the files SQLite keeps beside a store in WAL mode: the
// store is read without them, and written once there is room again.
TEST_F(KeyValueStoreFailureTest, AFullDiskAtOpeningShowsTheStoreReadOnlyUntilThereIsSpace) {
  CreateStoreWith("old", "kept");
  // The premise of the test: closing the last connection removed the shared-memory file, so the
  // next one has to create it and will find no room.
  ASSERT_FALSE(fs::exists(StoreFile().string() + "-shm"));

  ForkedHelper reader([this](ForkedHelper& self) {
    signal(SIGXFSZ, SIG_IGN);
    engine::Log::SetEchoToStderr(false);
    // With a limit of one byte a file can be created but cannot grow to a useful size, while
    // reading is not affected.
    const rlimit full{1, RLIM_INFINITY};
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full);

    engine::LogCapture log;
    const auto store = engine::KeyValueStore::Open(StoreFile());
    if (store->CurrentAccess() != engine::KeyValueStore::Access::ReadOnly) self.Fail("not read-only");
    if (store->GetString("old") != "kept") self.Fail("the stored entry was not read");
    if (log.Count(engine::LogLevel::Error) != 0) self.Fail("opening logged an error");
    if (log.Count(engine::LogLevel::Warning) != 1) self.Fail("the reason was not said once");

    // Written over and over while it waits, a key waits once.
    for (int i = 1; i <= 50; ++i) store->SetInt("shelf", i);
    store->AddInt("eaten", 1);
    if (store->GetInt("shelf") != 50 || store->GetInt("eaten") != 1) self.Fail("waiting values do not read");
    if (store->PendingWrites() != 2) self.Fail("repeated writes pile up");
    // The one warning is the one from opening; the 51 refused writes add none.
    if (log.Count(engine::LogLevel::Warning) != 1) self.Fail("each refused write said it again");

    setrlimit(RLIMIT_FSIZE, &unlimited);
    if (!store->RetryPendingWrites()) self.Fail("the store did not write once there was space");
    // The retry does more than write the changes: the store leaves its read-only state without
    // being reopened.
    if (store->CurrentAccess() != engine::KeyValueStore::Access::Writable) self.Fail("still read-only");
  });
  ASSERT_TRUE(reader.Started());
  EXPECT_EQ(reader.Wait(), 0);
  EXPECT_EQ(reader.Failures(), "");

  EXPECT_TRUE(BrokenFiles().empty());
  const auto store = engine::KeyValueStore::Open(StoreFile());
  EXPECT_EQ(store->GetString("old"), "kept");
  EXPECT_EQ(store->GetInt("shelf"), 50);
  EXPECT_EQ(store->GetInt("eaten"), 1);
}

// The child gives up root, since root may write any folder; the test gives
// it the folder once it has shown the store.
TEST_F(KeyValueStoreFailureTest, AReadOnlyFolderShowsTheProgressAndKeepsChangesOncePermissionReturns) {
  // Exit code by which the helper tells the test that this machine cannot set up the situation.
  constexpr int Skipped = 77;
  constexpr uid_t Nobody = 65534;
  constexpr gid_t NoGroup = 65534;
  CreateStoreWith("old", "kept");
  // Mode 0755: others may list and enter the folder, so the helper can read the store, but they
  // may not create files there.
  fs::permissions(_folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);

  ForkedHelper reader([this](ForkedHelper& self) {
    // The group is changed first, because after setuid the process no longer has the right to
    // change it.
    if (geteuid() == 0 && (setgid(NoGroup) != 0 || setuid(Nobody) != 0)) _exit(Skipped);
    // Someone who is not root but owns the folder may still write to it, and then there is nothing
    // to test.
    if (access(_folder.Path().c_str(), W_OK) == 0) _exit(Skipped);
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture log;
    const auto store = engine::KeyValueStore::Open(StoreFile());
    if (store->CurrentAccess() != engine::KeyValueStore::Access::ReadOnly) self.Fail("not read-only");
    if (store->GetString("old") != "kept") self.Fail("the stored entry was not read");
    if (log.Count(engine::LogLevel::Error) != 0) self.Fail("opening logged an error");
    if (!log.Contains(engine::LogLevel::Warning, "it may not be written")) self.Fail("no clear warning");

    store->SetString("old", "new");
    if (store->GetString("old") != "new") self.Fail("the waiting value does not read");
    // A refused retry must leave the change waiting, since the retry after the folder changes
    // hands has to find it.
    if (store->RetryPendingWrites()) self.Fail("the retry claims success without permission");

    self.Tell();
    self.AwaitTest();
    if (!store->RetryPendingWrites()) self.Fail("the store did not write once it was allowed");
  });
  ASSERT_TRUE(reader.Started());
  // False when the helper ended without calling Tell, as it does when it skips; then nothing is
  // handed over and no Go is sent.
  if (reader.AwaitHelper()) {
    // The folder is handed over along with its files, because SQLite has to create its companion
    // files there.
    ASSERT_EQ(chown(_folder.Path().c_str(), Nobody, NoGroup), 0);
    for (const auto& entry : fs::directory_iterator(_folder.Path())) {
      ASSERT_EQ(chown(entry.path().c_str(), Nobody, NoGroup), 0);
    }
    reader.Go();
  }
  // Waiting comes before the skip, so that the helper's exit code is known and the process has
  // ended.
  const int code = reader.Wait();
  if (code == Skipped) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(reader.Failures(), "");
  EXPECT_TRUE(BrokenFiles().empty());
  EXPECT_EQ(StoredText(StoreFile(), "old"), "new");
}

TEST_F(KeyValueStoreFailureTest, TwoProcessesAddingToOneEntryLoseNothing) {
  constexpr int Additions = 300;
  // Both helpers run this same code. Each waits for its Go before opening the store, which lets
  // their additions overlap.
  const auto adder = [this](ForkedHelper& self) {
    engine::Log::SetEchoToStderr(false);
    self.AwaitTest();
    const auto store = engine::KeyValueStore::Open(StoreFile());
    for (int i = 0; i < Additions; ++i) store->AddInt("count", 1);
  };
  // Creates the file and closes it before the forks, so the helpers do not race to create it.
  engine::KeyValueStore::Open(StoreFile())->SetInt("count", 0);
  ForkedHelper first(adder);
  ForkedHelper second(adder);
  ASSERT_TRUE(first.Started() && second.Started());
  first.Go();
  second.Go();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(second.Wait(), 0);
  // 2 * 300 = 600. If an addition read the value and wrote the sum in separate steps, two
  // processes could start from the same number and one addition would vanish.
  EXPECT_EQ(engine::KeyValueStore::Open(StoreFile())->GetInt("count"), 2 * Additions);
}

}  // namespace
