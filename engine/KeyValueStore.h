#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SqliteDatabase.h"
#include "engine/SqliteStatement.h"

namespace engine {

// The game's persistent key/value store: one SQLite table of entries, each an
// integer, a float or a text under a key of any bytes. Every write is its own
// committed, synced transaction, so a killed game keeps every write that
// returned. Reading an entry as another kind than it was written answers the
// fallback. Failures are logged, never thrown.
//
// A player's progress is never given up while it may still be kept: a write
// the file cannot take now (another program holds it, the disk is full, the
// folder may not be written) waits in memory, reads already answer it, and it
// is tried again on the next write, when RetryWhenDue finds it due, when the
// game pauses and when the store closes.
class KeyValueStore {
 public:
  enum class Access {
    Writable,     // the file takes every change
    ReadOnly,     // the file is read; changes wait in memory
    Unavailable,  // the file cannot be read now; changes wait in memory
    Memory,       // no file: everything lives for this run
  };

  // One change of the store; a list of them is written as one transaction.
  class Change {
   public:
    static Change SetInt(std::string_view key, std::int32_t value);
    static Change SetFloat(std::string_view key, float value);
    static Change SetString(std::string_view key, std::string_view value);
    // Adds to an integer entry, stopping at the ends of the 32-bit range; an
    // entry that is absent or of another kind counts as 0. The file adds in
    // one statement, so two processes adding at once both count.
    static Change AddInt(std::string_view key, std::int32_t delta);
    static Change Delete(std::string_view key);
    static Change DeleteAll();

   private:
    friend class KeyValueStore;
    enum class Op { SetInt, SetFloat, SetString, AddInt, Delete, DeleteAll };
    Change(Op op, std::string_view key) : op(op), key(key) {}

    Op op;
    std::string key;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
  };

  // Opens or creates the store file, creating missing folders. A store that
  // another process holds is waited for a little, then used as soon as it is
  // free. A file that can be read but not written (a full disk, a read-only
  // folder) is opened read-only. Only a file that is really damaged (not a
  // database, failing its integrity check, another program's tables) is
  // renamed to "<name>.broken-<UTC timestamp>", never deleted, and a fresh
  // store takes its place. Without a usable folder the store lives in memory.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<KeyValueStore> OpenInMemory();

  // Makes a last attempt at writing what still waits, then says what is lost.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool HasKey(std::string_view key) const;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void AddInt(std::string_view key, std::int32_t delta);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // All or none of the changes reach the file, in one transaction.
  void Write(std::vector<Change> changes);

  // Every write is durable when it returns or waits in memory; nothing is
  // left to flush.
  void Save() {}

  // Writes what waits, reopening the file for writing first when needed;
  // true when nothing waits any more.
  bool RetryPendingWrites();
  // The same, once changes have waited RetryIntervalSeconds by the caller's
  // clock and then again every RetryIntervalSeconds; cheap otherwise, so the
  // frame loop calls it every frame with the game's unscaled time.
  void RetryWhenDue(double nowSeconds);
  static constexpr double RetryIntervalSeconds = 2.0;

  Access CurrentAccess() const { return _access; }
  // Transactions that wait in memory for the file.
  std::size_t PendingWrites() const { return _pending.size(); }

  // Empty for a store in memory.
  const std::filesystem::path& File() const { return _file; }

 private:
  enum class EntryKind : std::int64_t { Int = 1, Float = 2, Text = 3 };
  enum class Failure { None, Busy, CannotWrite, Damaged };

  struct Entry {
    EntryKind kind = EntryKind::Int;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
  };

  // The statements are declared after the database: they are finalized first.
  struct Connection {
    std::unique_ptr<SqliteDatabase> database;
    SqliteStatement select;
    SqliteStatement upsert;
    SqliteStatement add;
    SqliteStatement remove;
    SqliteStatement removeAll;
  };

  struct Attempt {
    std::unique_ptr<Connection> connection;
    Failure failure = Failure::None;
    int code = 0;  // SQLite's extended result code of the failure, when it has one
    std::string reason;
  };

  using Transaction = std::vector<Change>;

  KeyValueStore(std::unique_ptr<Connection> connection, std::filesystem::path file, Access access);

  static Attempt Connect(const std::filesystem::path& file, SqliteDatabase::Access access);
  static Attempt ConnectWaiting(const std::filesystem::path& file);
  static Attempt Prepare(std::unique_ptr<SqliteDatabase> database, bool writable);
  static std::unique_ptr<KeyValueStore> ReplaceDamaged(const std::filesystem::path& file,
                                                       const std::string& reason);
  static std::unique_ptr<KeyValueStore> OpenReadable(const std::filesystem::path& file,
                                                     const Attempt& writable);

  // Opens the file for writing again; true once it takes changes.
  bool Reconnect();

  std::optional<Entry> Lookup(std::string_view key) const;
  std::optional<Entry> ReadStored(std::string_view key) const;
  static void ApplyTo(const Change& change, std::string_view key, std::optional<Entry>& entry);

  // SQLite's extended result code: SQLITE_OK when the file took all of it.
  int Apply(const Transaction& transaction);
  int Run(const Change& change);
  void Keep(Transaction transaction, int code);
  void ReportDropped(const Transaction& transaction, int code) const;
  void SayChangesWait(std::string_view why);

  std::unique_ptr<Connection> _connection;
  std::filesystem::path _file;
  Access _access;
  std::deque<Transaction> _pending;
  bool _saidChangesWait = false;
  std::optional<double> _retryDue;
};

}  // namespace engine
