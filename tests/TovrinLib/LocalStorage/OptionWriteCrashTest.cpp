/*
 * Kills a process while it writes options and checks that the store it leaves behind is intact. In
 * each round a forked child runs WriteForever, which saves one numbered generation after another
 * and reports finished ones through a pipe. The parent kills it after a random delay, reopens the
 * file and compares the stored values with the last report. Since a value follows from its
 * generation number alone, the parent can tell new, old and torn values apart.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TovrinLib/Core/LocalStorage/DateTime.h"
#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using tovrin::DateTime;

constexpr int Rounds = 20;
constexpr int MaxKillDelayMicroseconds = 15000;

class CrashOptions : public tovrin::OptionsProviderBase {
 public:
  explicit CrashOptions(engine::KeyValueStore& store) : OptionsProviderBase(store) {}
  using OptionsProviderBase::GetValueOrDefault;
  using OptionsProviderBase::PropKey;
  using OptionsProviderBase::Save;
  using OptionsProviderBase::TypeKey;
};

// Generation n of every option; each differs from generation n - 1, the
// label even in length, so that a torn write would show.
tovrin::OptionValue LabelOf(std::int32_t n) {
  // Generation 5 is "label 5#####"; the padding grows to 96 signs and drops to none at 97.
  return std::string("label ") + std::to_string(n) + std::string(n % 97, '#');
}
tovrin::OptionValue VolumeOf(std::int32_t n) { return 0.5f * static_cast<float>(n); }
tovrin::OptionValue FlagOf(std::int32_t n) { return n % 2 == 0; }
// Neighbouring generations lie one tick apart, so only the last fraction digit has to be lost for
// them to look the same.
tovrin::OptionValue MomentOf(std::int32_t n) {
  return *DateTime::FromTicks(DateTime::TicksPerDay * 739'000 + n, tovrin::DateTimeKind::Local,
                              std::chrono::minutes{60});
}

struct Option {
  const char* name;
  const char* kind;
  tovrin::OptionValue (*generation)(std::int32_t);
};

// Written in this order after the counter, one generation after another.
const std::vector<Option> Followers = {
    {"Label", "String", LabelOf},
    {"Volume", "Float", VolumeOf},
    {"Flag", "Boolean", FlagOf},
    {"Moment", "DateTime", MomentOf},
};

// The counter goes first, so a stored counter of n means that a follower holds n or, if the kill
// came before its turn, n - 1.
void WriteGeneration(CrashOptions& options, std::int32_t n) {
  options.Save("Counter", n);
  for (const Option& option : Followers) options.Save(option.name, option.generation(n));
}

// Runs in the child until it is killed, telling the parent each finished
// generation.
[[noreturn]] void WriteForever(const fs::path& file, int reportFd) {
  engine::Log::SetEchoToStderr(false);
  const auto store = engine::KeyValueStore::Open(file);
  CrashOptions options(*store);
  // Continues from the stored counter, so the numbers keep rising from round to round.
  std::int32_t n = std::get<std::int32_t>(options.GetValueOrDefault("Counter", std::int32_t{0}));
  for (;;) {
    ++n;
    WriteGeneration(options, n);
    // Sent only after the whole generation is saved. A write this small to a pipe is not split, so
    // the parent gets whole numbers. _exit skips the exit handlers and stream buffers that the
    // child inherited from the test process.
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(2);
  }
}

std::string IntegrityVerdict(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string verdict = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    // Copied into the string before sqlite3_finalize, which frees the column text. A sound
    // database answers with the single row "ok"; a failed query leaves "no answer", which fails
    // the comparison too.
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return verdict;
}

class OptionWriteCrashTest : public ::testing::Test {
 protected:
  // Declared before _folder, which is initialised from its path.
  hickory::testing::TempFolder _temp{"hickory-crash"};
  fs::path _folder = _temp.Path();
};

TEST_F(OptionWriteCrashTest, AKilledWriterLeavesEveryOptionOldOrNew) {
  const fs::path file = _folder / "options.db";
  {
    // The block closes the store before the first fork, because an open SQLite connection must not
    // be carried into a child process.
    const auto store = engine::KeyValueStore::Open(file);
    CrashOptions options(*store);
    // Gives the followers a value from the start, so that generation n - 1 exists even in the
    // first round.
    WriteGeneration(options, 0);
  }

  const unsigned seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killDelay(0, MaxKillDelayMicroseconds);
  std::int32_t lastReported = 0;

  for (int round = 0; round < Rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      WriteForever(file, reports[1]);
    }
    // While the parent held a write end, the draining loop below would never see the end of the
    // pipe and would hang.
    close(reports[1]);

    // Kill somewhere inside the stream of writes, not during the start.
    std::int32_t reported = 0;
    // Also guarantees one complete generation per round. Followers left behind by the previous
    // kill are thereby rewritten, so none can be older than n - 1.
    ASSERT_EQ(read(reports[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it no longer holds the file when the store is
    // reopened.
    waitpid(child, nullptr, 0);
    // Reports sent before the kill are still in the pipe; the last one counts.
    std::int32_t next = 0;
    while (read(reports[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next)) reported = next;
    close(reports[0]);
    ASSERT_GT(reported, lastReported);
    lastReported = reported;

    // Has to exist before the store is opened, to catch errors logged while opening.
    engine::LogCapture log;
    const auto store = engine::KeyValueStore::Open(file);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the store was not reopened as it was";
    EXPECT_EQ(IntegrityVerdict(file), "ok");

    CrashOptions options(*store);
    const auto counter = options.GetValueOrDefault("Counter", tovrin::OptionValue());
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(counter));
    const std::int32_t n = std::get<std::int32_t>(counter);
    // Every generation the writer finished is there; at most the next began.
    EXPECT_GE(n, reported);
    // One more than reported occurs when the kill fell after the next counter was saved, or
    // between a finished generation and its report.
    EXPECT_LE(n, reported + 1);

    // The followers of generation n were written in order, so those that
    // already hold n come first and the rest still hold n - 1.
    bool stillNew = true;
    for (const Option& option : Followers) {
      SCOPED_TRACE(option.name);
      EXPECT_TRUE(store->HasKey(CrashOptions::PropKey(option.name)));
      EXPECT_EQ(store->GetString(CrashOptions::TypeKey(option.name)), option.kind);
      const auto value = options.GetValueOrDefault(option.name, tovrin::OptionValue());
      // With n = 8 and a kill after Volume, Label and Volume hold 8 while Flag and Moment hold 7.
      const bool isNew = value == option.generation(n);
      const bool isOld = value == option.generation(n - 1);
      EXPECT_TRUE(isNew || isOld);
      // Once one follower is old, a later one that is new would mean that a later write outlived
      // an earlier one.
      EXPECT_FALSE(isNew && !stillNew) << "written out of order";
      stillNew = stillNew && isNew;
    }
  }
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
