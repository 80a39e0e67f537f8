#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SqliteDatabase.h"
#include "engine/SqliteStatement.h"

namespace engine {

// The game's persistent key/value store: one SQLite table of entries, each an
// integer, a float or a text under a key of any bytes. Every write is its own
// committed, synced transaction, so a killed game keeps every write that
// returned. Reading an entry as another kind than it was written answers the
// fallback. Failures are logged, never thrown: a failed write keeps the old
// value.
class KeyValueStore {
 public:
  // Opens or creates the store file, creating missing folders. A file that
  // cannot be used (not a database, damaged, locked by another process) is
  // renamed to "<name>.broken-<UTC timestamp>", never deleted, and a fresh
  // store takes its place. When no file can be used at all the store lives in
  // memory for this run.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<KeyValueStore> OpenInMemory();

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
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Every write is durable when it returns; nothing is left to flush.
  void Save() {}

  // Empty for a store in memory.
  const std::filesystem::path& File() const { return _file; }

 private:
  enum class EntryKind : std::int64_t { Int = 1, Float = 2, Text = 3 };

  KeyValueStore(std::unique_ptr<SqliteDatabase> database, std::filesystem::path file);

  static std::unique_ptr<KeyValueStore> TryOpen(const std::filesystem::path& file,
                                                std::string& reason);
  static std::unique_ptr<KeyValueStore> Prepare(std::unique_ptr<SqliteDatabase> database,
                                                std::filesystem::path file, std::string& reason);

  // Leaves the select statement on the entry's row when the key holds an
  // entry of that kind; the caller reads the value and resets it.
  bool FindEntry(std::string_view key, EntryKind kind) const;

  // Stores the value already bound as the third parameter of the upsert.
  void WriteEntry(std::string_view key, EntryKind kind);

  // A failure is logged naming the action and, when there is one, the key.
  void RunChange(SqliteStatement& statement, std::string_view action,
                 std::optional<std::string_view> key);
  void ReportFailure(std::string_view action, std::optional<std::string_view> key) const;

  // Declared before the statements: they must be finalized first.
  std::unique_ptr<SqliteDatabase> _database;
  mutable SqliteStatement _select;
  mutable SqliteStatement _exists;
  SqliteStatement _upsert;
  SqliteStatement _delete;
  SqliteStatement _deleteAll;
  std::filesystem::path _file;
};

}  // namespace engine
