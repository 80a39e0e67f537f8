#include "engine/KeyValueStore.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Long enough to ride out a checkpoint of another connection, short enough
// that a store held by a second running game does not stall the start.
constexpr std::chrono::milliseconds BusyTimeout{250};

constexpr std::string_view CreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key BLOB PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";
constexpr std::string_view SelectEntry = "SELECT kind, value FROM entries WHERE key = ?1";
constexpr std::string_view EntryExists = "SELECT 1 FROM entries WHERE key = ?1";
constexpr std::string_view UpsertEntry =
    "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr std::string_view DeleteEntry = "DELETE FROM entries WHERE key = ?1";
constexpr std::string_view DeleteEntries = "DELETE FROM entries";

// SQLite keeps these beside a database; they belong to it and move with it.
constexpr std::array<std::string_view, 3> CompanionSuffixes = {"-wal", "-shm", "-journal"};

constexpr std::size_t MaxKeyInLog = 64;
constexpr std::size_t MaxReasonLength = 200;
constexpr int MaxBrokenNameAttempts = 100;

std::string Quote(const fs::path& path) {
  std::string text = path.string();
  text.insert(text.begin(), '"');
  return text += '"';
}

// Keys may be long or hold control bytes; the log gets a short, printable form.
std::string PrintableKey(std::string_view key) {
  std::string text = "\"";
  std::size_t end = std::min(key.size(), MaxKeyInLog);
  while (end < key.size() && end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80) {
    --end;  // do not cut a UTF-8 sequence in half
  }
  for (const char c : key.substr(0, end)) {
    if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      text += escaped;
    } else {
      text += c;
    }
  }
  if (end < key.size()) text += "...";
  return text + "\"";
}

std::string Shorten(std::string text) {
  if (text.size() > MaxReasonLength) text = text.substr(0, MaxReasonLength) + "...";
  return text;
}

// Runs a statement that answers one text row, such as a PRAGMA; on failure
// error says why.
std::optional<std::string> QueryText(SqliteDatabase& database, std::string_view sql,
                                     std::string& error) {
  SqliteStatement statement = database.Prepare(sql);
  if (!statement.IsValid() || statement.Step() != SQLITE_ROW) {
    error = database.ErrorMessage();
    return std::nullopt;
  }
  std::string text = statement.ColumnBlob(0);
  statement.Reset();
  return text;
}

bool PassesIntegrityCheck(SqliteDatabase& database, std::string& reason) {
  const std::optional<std::string> verdict =
      QueryText(database, "PRAGMA integrity_check", reason);
  if (!verdict) return false;
  if (*verdict != "ok") {
    reason = "integrity check: " + Shorten(*verdict);
    return false;
  }
  return true;
}

std::string UtcTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

// rename() replaces an existing target, and an earlier broken store must
// survive a second failure in the same second.
std::optional<fs::path> FreeBrokenName(const fs::path& file) {
  const fs::path base = WithSuffix(file, ".broken-" + UtcTimestamp());
  for (int attempt = 1; attempt <= MaxBrokenNameAttempts; ++attempt) {
    fs::path candidate = base;
    if (attempt > 1) candidate += '-' + std::to_string(attempt);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
  return std::nullopt;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::error_code& error) {
  const std::optional<fs::path> target = FreeBrokenName(file);
  if (!target) {
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
  }
  fs::rename(file, *target, error);
  if (error) return std::nullopt;

  // A write-ahead log left at the old name would be replayed into the fresh
  // store; it stays with the database it belongs to.
  for (const std::string_view suffix : CompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    std::error_code companionError;
    if (!fs::exists(fs::symlink_status(companion, companionError))) continue;
    fs::rename(companion, WithSuffix(*target, suffix), companionError);
    if (companionError) {
      Log::Warning("KeyValueStore: could not move " + Quote(companion) + " aside: " +
                   companionError.message());
    }
  }
  return target;
}

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<SqliteDatabase> database, fs::path file)
    : _database(std::move(database)), _file(std::move(file)) {}

KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
  if (file.has_parent_path()) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) {
      Log::Error("KeyValueStore: cannot create the folder " + Quote(file.parent_path()) + " (" +
                 error.message() + "); the store lives in memory for this run");
      return OpenInMemory();
    }
  }

  std::string reason;
  if (auto store = TryOpen(file, reason)) return store;

  std::error_code existsError;
  if (!fs::exists(fs::symlink_status(file, existsError))) {
    Log::Error("KeyValueStore: cannot create the store " + Quote(file) + " (" + reason +
               "); the store lives in memory for this run");
    return OpenInMemory();
  }

  std::error_code moveError;
  const std::optional<fs::path> aside = MoveAside(file, moveError);
  if (!aside) {
    Log::Error("KeyValueStore: the store " + Quote(file) + " is unusable (" + reason +
               ") and cannot be moved aside (" + moveError.message() +
               "); the store lives in memory for this run");
    return OpenInMemory();
  }
  Log::Error("KeyValueStore: the store " + Quote(file) + " is unusable (" + reason +
             "); moved it to " + Quote(*aside) + " and started a fresh store");

  if (auto store = TryOpen(file, reason)) return store;
  Log::Error("KeyValueStore: cannot create a fresh store " + Quote(file) + " (" + reason +
             "); the store lives in memory for this run");
  return OpenInMemory();
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  std::string reason;
  std::unique_ptr<SqliteDatabase> database = SqliteDatabase::OpenInMemory(reason);
  std::unique_ptr<KeyValueStore> store;
  if (database) store = Prepare(std::move(database), {}, reason);
  // Only an exhausted process gets here; nothing sensible can continue.
  if (!store) {
    Log::Error("KeyValueStore: cannot create a store in memory: " + reason);
    std::abort();
  }
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::TryOpen(const fs::path& file, std::string& reason) {
  std::unique_ptr<SqliteDatabase> database = SqliteDatabase::Open(file.string(), reason);
  if (!database) return nullptr;
  database->SetBusyTimeout(BusyTimeout);

  // A file we turn down must keep every byte it had, so the checks that only
  // read come first, and closing must not fold the write-ahead log into the
  // file or delete a log it cannot read.
  database->SetCheckpointOnClose(false);

  // The first read tells a file that is no database, and a database that
  // another process holds in rollback mode.
  if (!PassesIntegrityCheck(*database, reason)) return nullptr;
  return Prepare(std::move(database), file, reason);
}

std::unique_ptr<KeyValueStore> KeyValueStore::Prepare(std::unique_ptr<SqliteDatabase> database,
                                                      fs::path file, std::string& reason) {
  // A read-only file still serves the stored options; its writes fail one by
  // one and are logged then.
  if (!database->Execute(CreateTable) && (database->ErrorCode() & 0xFF) != SQLITE_READONLY) {
    reason = database->ErrorMessage();
    return nullptr;
  }

  std::unique_ptr<KeyValueStore> store(new KeyValueStore(std::move(database), std::move(file)));
  SqliteDatabase& db = *store->_database;
  const std::pair<SqliteStatement*, std::string_view> statements[] = {
      {&store->_select, SelectEntry},     {&store->_exists, EntryExists},
      {&store->_upsert, UpsertEntry},     {&store->_delete, DeleteEntry},
      {&store->_deleteAll, DeleteEntries},
  };
  for (const auto& [statement, sql] : statements) {
    *statement = db.Prepare(sql);
    if (!statement->IsValid()) {
      reason = "not a store of this game: " + db.ErrorMessage();
      return nullptr;
    }
  }
  if (store->_file.empty()) return store;
  if (db.IsReadOnly()) {
    Log::Warning("KeyValueStore: " + Quote(store->_file) + " is read-only; changes will not be kept");
    return store;
  }

  std::string error;
  const std::optional<std::string> journalMode = QueryText(db, "PRAGMA journal_mode=WAL", error);
  if (!journalMode) {
    reason = error;
    return nullptr;
  }
  if (*journalMode != "wal") {
    Log::Warning("KeyValueStore: " + Quote(store->_file) +
                 " cannot use a write-ahead log (journal mode " + *journalMode +
                 "); writes stay durable but are slower");
  }
  if (!db.Execute("PRAGMA synchronous=FULL")) {
    reason = db.ErrorMessage();
    return nullptr;
  }

  // Readers pass a writer in WAL mode, so a store that another process keeps
  // writing only shows when we ask for the write lock ourselves.
  if (!db.Execute("BEGIN IMMEDIATE; COMMIT")) {
    reason = db.ErrorMessage();
    return nullptr;
  }
  db.SetCheckpointOnClose(true);
  return store;
}

bool KeyValueStore::HasKey(std::string_view key) const {
  _exists.BindBlob(1, key);
  const int result = _exists.Step();
  if (result != SQLITE_ROW && result != SQLITE_DONE) ReportFailure("read", key);
  _exists.Reset();
  return result == SQLITE_ROW;
}

bool KeyValueStore::FindEntry(std::string_view key, EntryKind kind) const {
  _select.BindBlob(1, key);
  const int result = _select.Step();
  if (result == SQLITE_ROW && _select.ColumnInt(0) == static_cast<std::int64_t>(kind)) return true;
  if (result != SQLITE_ROW && result != SQLITE_DONE) ReportFailure("read", key);
  _select.Reset();
  return false;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
  if (!FindEntry(key, EntryKind::Int)) return fallback;
  const std::int64_t value = _select.ColumnInt(1);
  _select.Reset();
  // Only another program could have put a wider integer here.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return fallback;
  }
  return static_cast<std::int32_t>(value);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  if (!FindEntry(key, EntryKind::Float)) return fallback;
  // SQLite stores a NaN as NULL.
  const float value = _select.ColumnIsNull(1) ? std::numeric_limits<float>::quiet_NaN()
                                              : static_cast<float>(_select.ColumnDouble(1));
  _select.Reset();
  return value;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  if (!FindEntry(key, EntryKind::Text)) return std::string(fallback);
  std::string value = _select.ColumnBlob(1);
  _select.Reset();
  return value;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
  _upsert.BindInt(3, value);
  WriteEntry(key, EntryKind::Int);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  // Every float is exact as a double, so the value reads back bit for bit.
  _upsert.BindDouble(3, static_cast<double>(value));
  WriteEntry(key, EntryKind::Float);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  // A blob, not SQL text: no encoding rules apply and NUL bytes survive.
  if (!_upsert.BindBlob(3, value)) {
    ReportFailure("write", key);
    _upsert.Reset();
    return;
  }
  WriteEntry(key, EntryKind::Text);
}

void KeyValueStore::WriteEntry(std::string_view key, EntryKind kind) {
  _upsert.BindBlob(1, key);
  _upsert.BindInt(2, static_cast<std::int64_t>(kind));
  RunChange(_upsert, "write", key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  _delete.BindBlob(1, key);
  RunChange(_delete, "delete", key);
}

void KeyValueStore::DeleteAll() { RunChange(_deleteAll, "delete all entries", std::nullopt); }

void KeyValueStore::RunChange(SqliteStatement& statement, std::string_view action,
                              std::optional<std::string_view> key) {
  // In autocommit mode a failing statement rolls its own transaction back,
  // so the store keeps what it held before. A key too big to bind stays
  // NULL, which the table refuses, so that fails here as well.
  const int result = statement.Step();
  if (result != SQLITE_DONE) ReportFailure(action, key);
  statement.Reset();
}

void KeyValueStore::ReportFailure(std::string_view action,
                                  std::optional<std::string_view> key) const {
  std::string line = "KeyValueStore: could not " + std::string(action);
  if (key) line += ' ' + PrintableKey(*key);
  line += " in " + (_file.empty() ? std::string("the store in memory") : Quote(_file));
  Log::Error(line + ": " + _database->ErrorMessage());
}

}  // namespace engine
