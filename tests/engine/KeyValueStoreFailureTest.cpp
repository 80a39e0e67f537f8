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

namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "hickory-store-XXXXXX").string();
    _path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code error;
    fs::remove_all(_path, error);
  }
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A forked helper process that takes turns with the test through two pipes.
// It must be started while the test holds no SQLite connection: SQLite's
// lock bookkeeping does not survive a fork.
class Helper {
 public:
  explicit Helper(const std::function<void(Helper&)>& body) {
    if (pipe(_toChild) != 0 || pipe(_toParent) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      close(_toChild[1]);
      close(_toParent[0]);
      body(*this);
      _exit(0);
    }
    close(_toChild[0]);
    close(_toParent[1]);
  }
  ~Helper() {
    if (_pid > 0 && !_waited) {
      kill(_pid, SIGKILL);
      Wait();
    }
    if (_pid > 0) {
      close(_toChild[1]);
      close(_toParent[0]);
    }
  }
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  bool Started() const { return _pid > 0; }

  // From the child: tell the test one step is done, or wait for its go.
  void Tell() { Send(_toParent[1]); }
  bool AwaitTest() { return Receive(_toChild[0]); }

  // From the test.
  void Go() { Send(_toChild[1]); }
  bool AwaitHelper() { return Receive(_toParent[0]); }

  // Sends a failure text from the child; the test reads it after Wait.
  void Fail(const std::string& text) {
    const std::string line = text + "\n";
    if (write(_toParent[1], line.data(), line.size()) < 0) _exit(2);
  }
  std::string Failures() {
    std::string text;
    char buffer[256];
    ssize_t count;
    while ((count = read(_toParent[0], buffer, sizeof buffer)) > 0) text.append(buffer, count);
    return text;
  }

  int Wait() {
    int status = 0;
    waitpid(_pid, &status, 0);
    _waited = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  static void Send(int fd) {
    const char byte = '.';
    if (write(fd, &byte, 1) != 1) _exit(2);
  }
  static bool Receive(int fd) {
    char byte;
    return read(fd, &byte, 1) == 1;
  }

  int _toChild[2] = {-1, -1};
  int _toParent[2] = {-1, -1};
  pid_t _pid = -1;
  bool _waited = false;
};

// Holds a lock on the file from another process until the test lets go.
// EXCLUSIVE keeps out readers in rollback mode and writers in WAL mode.
void HoldExclusiveLock(Helper& helper, const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    helper.Fail(std::string("helper could not lock: ") + sqlite3_errmsg(db));
  }
  helper.Tell();
  helper.AwaitTest();
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

class KeyValueStoreFailureTest : public ::testing::Test {
 protected:
  fs::path StoreFile() const { return _folder.Path() / "store.db"; }

  // The files the store moved aside, without their companions.
  std::vector<fs::path> BrokenFiles() const {
    static const std::regex name(R"(store\.db\.broken-\d{8}T\d{6}Z(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(_folder.Path())) {
      if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  void CreateStoreWith(const std::string& key, const std::string& value) const {
    engine::KeyValueStore::Open(StoreFile())->SetString(key, value);
  }

  // A fresh store after a failure: it works and keeps what it is given.
  void ExpectFreshWorkingStore(engine::KeyValueStore& store) const {
    EXPECT_EQ(store.File(), StoreFile());
    EXPECT_FALSE(store.HasKey("old"));
    store.SetInt("fresh", 11);
    EXPECT_EQ(store.GetInt("fresh"), 11);
  }

  void ExpectOneErrorNaming(const engine::LogCapture& log, const fs::path& broken) const {
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, StoreFile().string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, broken.string()));
  }

  TempFolder _folder;
};

std::string RandomBytes(std::size_t count) {
  std::mt19937 generator(7);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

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
           const auto store = engine::KeyValueStore::Open(file);
           for (int i = 0; i < 200; ++i) store->SetString("old" + std::to_string(i), RandomBytes(900));
         }
         fs::resize_file(file, fs::file_size(file) / 2);
         (void)this;
       }},
      {"database of another program",
       [](const fs::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE entries (name TEXT, amount INTEGER)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(_folder.Path());
    fs::create_directories(_folder.Path());
    c.make(StoreFile());
    const std::string oldBytes = ReadBytes(StoreFile());

    engine::LogCapture log;
    const auto store = engine::KeyValueStore::Open(StoreFile());

    const std::vector<fs::path> broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_TRUE(ReadBytes(broken[0]) == oldBytes) << "the old bytes changed";
    ExpectOneErrorNaming(log, broken[0]);
    ExpectFreshWorkingStore(*store);
  }
}

TEST_F(KeyValueStoreFailureTest, AFolderInPlaceOfTheFileIsMovedAside) {
  fs::create_directories(StoreFile() / "inside");
  engine::LogCapture log;
  const auto store = engine::KeyValueStore::Open(StoreFile());

  const std::vector<fs::path> broken = BrokenFiles();
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_TRUE(fs::is_directory(broken[0] / "inside"));
  ExpectOneErrorNaming(log, broken[0]);
  ExpectFreshWorkingStore(*store);
}

// Nothing can be moved aside here, and nothing is deleted: the game runs on
// with a store in memory.
TEST_F(KeyValueStoreFailureTest, WithoutAUsableFolderTheStoreLivesInMemory) {
  const fs::path blocker = _folder.Path() / "not a folder";
  WriteBytes(blocker, "a file where the folder should be");
  engine::LogCapture log;
  const auto store = engine::KeyValueStore::Open(blocker / "store.db");

  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, blocker.string()));
  EXPECT_TRUE(store->File().empty());
  store->SetInt("fresh", 11);
  EXPECT_EQ(store->GetInt("fresh"), 11);
  EXPECT_EQ(ReadBytes(blocker), "a file where the folder should be");
}

TEST_F(KeyValueStoreFailureTest, AFreshStoreReopensWithoutComplaint) {
  engine::LogCapture log;
  engine::KeyValueStore::Open(StoreFile())->SetInt("fresh", 11);
  // A file of zero bytes is an empty database, not a broken one.
  WriteBytes(_folder.Path() / "empty.db", "");
  engine::KeyValueStore::Open(_folder.Path() / "empty.db")->SetInt("x", 1);

  EXPECT_EQ(engine::KeyValueStore::Open(StoreFile())->GetInt("fresh"), 11);
  EXPECT_TRUE(BrokenFiles().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(KeyValueStoreFailureTest, AnEarlierBrokenFileIsNeverOverwritten) {
  WriteBytes(StoreFile(), "first broken file");
  engine::KeyValueStore::Open(StoreFile())->SetInt("fresh", 11);
  WriteBytes(StoreFile(), "second broken file");
  engine::KeyValueStore::Open(StoreFile())->SetInt("fresh", 12);

  const std::vector<fs::path> broken = BrokenFiles();
  ASSERT_EQ(broken.size(), 2u);
  std::vector<std::string> contents = {ReadBytes(broken[0]), ReadBytes(broken[1])};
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
  EXPECT_EQ(ReadBytes(broken[0].string() + "-wal"), "old write-ahead log");
  ExpectFreshWorkingStore(*store);
}

TEST_F(KeyValueStoreFailureTest, AStoreLockedByAnotherProcessIsMovedAside) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"store in WAL mode", [this](const fs::path&) { CreateStoreWith("old", "kept"); }},
      {"database in rollback mode",
       [](const fs::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db,
                      "PRAGMA journal_mode=DELETE;"
                      "CREATE TABLE entries (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                      " value) WITHOUT ROWID;"
                      "INSERT INTO entries VALUES (CAST('old' AS BLOB), 3, CAST('kept' AS BLOB))",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(_folder.Path());
    fs::create_directories(_folder.Path());
    c.make(StoreFile());
    const std::string oldBytes = ReadBytes(StoreFile());

    Helper locker([this](Helper& self) { HoldExclusiveLock(self, StoreFile()); });
    ASSERT_TRUE(locker.Started());
    ASSERT_TRUE(locker.AwaitHelper());

    engine::LogCapture log;
    {
      const auto store = engine::KeyValueStore::Open(StoreFile());
      const std::vector<fs::path> broken = BrokenFiles();
      ASSERT_EQ(broken.size(), 1u);
      EXPECT_TRUE(ReadBytes(broken[0]) == oldBytes) << "the old bytes changed";
      ExpectOneErrorNaming(log, broken[0]);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "locked"));
      ExpectFreshWorkingStore(*store);
    }

    locker.Go();
    EXPECT_EQ(locker.Wait(), 0);
    EXPECT_EQ(locker.Failures(), "");
    // The moved store still holds the player's data for whoever looks.
    EXPECT_EQ(engine::KeyValueStore::Open(BrokenFiles()[0])->GetString("old"), "kept");
  }
}

TEST_F(KeyValueStoreFailureTest, AWriteWhileAnotherProcessWritesKeepsTheOldValue) {
  Helper locker([this](Helper& self) {
    self.AwaitTest();
    HoldExclusiveLock(self, StoreFile());
  });
  ASSERT_TRUE(locker.Started());

  const auto store = engine::KeyValueStore::Open(StoreFile());
  store->SetString("old", "kept");
  locker.Go();
  ASSERT_TRUE(locker.AwaitHelper());

  engine::LogCapture log;
  store->SetString("old", "lost");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not write \"old\""));
  EXPECT_EQ(store->GetString("old"), "kept");

  locker.Go();
  EXPECT_EQ(locker.Wait(), 0);
  store->SetString("old", "new");
  EXPECT_EQ(store->GetString("old"), "new");
}

// A full disk, made by a file size limit in a child process.
TEST_F(KeyValueStoreFailureTest, AWriteOnAFullDiskKeepsTheOldValue) {
  Helper writer([this](Helper& self) {
    signal(SIGXFSZ, SIG_IGN);
    engine::Log::SetEchoToStderr(false);
    const auto store = engine::KeyValueStore::Open(StoreFile());
    store->SetString("small", "old");
    store->SetString("big", "old");

    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    const auto walSize = fs::file_size(StoreFile().string() + "-wal");
    const rlimit full{walSize, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full);

    engine::LogCapture log;
    store->SetString("big", std::string(100000, 'x'));
    if (!log.Contains(engine::LogLevel::Error, "could not write \"big\"")) {
      self.Fail("the failed write was not logged");
    }
    if (store->GetString("big") != "old") self.Fail("big lost its old value");
    if (store->GetString("small") != "old") self.Fail("small lost its value");

    setrlimit(RLIMIT_FSIZE, &unlimited);
    store->SetString("big", "new");
    if (store->GetString("big") != "new") self.Fail("the store did not recover");
  });
  ASSERT_TRUE(writer.Started());
  EXPECT_EQ(writer.Wait(), 0);
  EXPECT_EQ(writer.Failures(), "");

  engine::LogCapture log;
  const auto store = engine::KeyValueStore::Open(StoreFile());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(store->GetString("small"), "old");
  EXPECT_EQ(store->GetString("big"), "new");
}

// Runs in a child that gives up root, since root may write any file.
TEST_F(KeyValueStoreFailureTest, AReadOnlyStoreServesItsEntriesAndRefusesWrites) {
  constexpr int Skipped = 77;
  constexpr uid_t Nobody = 65534;
  CreateStoreWith("old", "kept");
  fs::permissions(_folder.Path(), fs::perms::all);
  fs::permissions(StoreFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  Helper reader([this](Helper& self) {
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(Skipped);
    engine::Log::SetEchoToStderr(false);
    engine::LogCapture log;
    const auto store = engine::KeyValueStore::Open(StoreFile());
    if (store->GetString("old") != "kept") self.Fail("the stored entry was not read");
    if (log.Count(engine::LogLevel::Error) != 0) self.Fail("opening logged an error");
    if (!log.Contains(engine::LogLevel::Warning, "read-only")) self.Fail("no read-only warning");

    store->SetString("old", "lost");
    if (!log.Contains(engine::LogLevel::Error, "could not write \"old\"")) {
      self.Fail("the failed write was not logged");
    }
    if (store->GetString("old") != "kept") self.Fail("the old value was not kept");
  });
  ASSERT_TRUE(reader.Started());
  const int code = reader.Wait();
  if (code == Skipped) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(reader.Failures(), "");
  EXPECT_TRUE(BrokenFiles().empty());
}

}  // namespace
