#include "engine/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Long enough to ride out a checkpoint of another connection, short enough
// that a write while another program holds the store does not stall a frame
// for long; such a write waits in memory instead.
constexpr std::chrono::milliseconds BusyTimeout{250};
// How long opening waits for a store that another program holds before the
// game starts without it (and keeps trying).
constexpr std::chrono::milliseconds OpenBusyWait{2000};
constexpr std::chrono::milliseconds OpenBusyPause{50};
// The last attempt when the store closes may wait longer: nothing is drawn.
constexpr std::chrono::milliseconds CloseBusyTimeout{2000};

// Changes only pile up while the file refuses them; a later change of the
// same key replaces an earlier one, so only additions can reach this.
constexpr std::size_t MaxPendingTransactions = 10000;
constexpr std::size_t MaxKeysInLossReport = 10;

constexpr std::string_view CreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key BLOB PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";
constexpr std::string_view SelectEntry = "SELECT kind, value FROM entries WHERE key = ?1";
constexpr std::string_view UpsertEntry =
    "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// ?2 the amount, ?3 and ?4 the ends of the range. The right-hand sides of SET
// read the row as it was.
constexpr std::string_view AddToEntry =
    "INSERT INTO entries (key, kind, value) VALUES (?1, 1, max(?3, min(?4, ?2)))"
    " ON CONFLICT (key) DO UPDATE SET kind = 1, value = CASE"
    " WHEN kind = 1 AND typeof(value) = 'integer' THEN max(?3, min(?4, value + ?2))"
    " ELSE max(?3, min(?4, ?2)) END";
constexpr std::string_view DeleteEntry = "DELETE FROM entries WHERE key = ?1";
constexpr std::string_view DeleteEntries = "DELETE FROM entries";

constexpr std::int64_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t IntMax = std::numeric_limits<std::int32_t>::max();

// SQLite keeps these beside a database; they belong to it and move with it.
constexpr std::array<std::string_view, 3> CompanionSuffixes = {"-wal", "-shm", "-journal"};

constexpr int MaxBrokenNameAttempts = 100;

std::string Quote(const fs::path& path) { return '"' + Log::Excerpt(path.string(), 300) + '"'; }

std::string Describe(const fs::path& file) {
  return file.empty() ? std::string("the store in memory") : Quote(file);
}

int Primary(int code) { return code & 0xFF; }

// A failure that may pass: the change is worth keeping for later.
bool MayPass(int code) {
  switch (Primary(code)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

// Why changes cannot be kept now, in words a parent can act on.
std::string WhyChangesWait(int code, std::string_view message) {
  switch (Primary(code)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program is using it";
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return "it may not be written";
    default:
      return Log::Excerpt(message, 200);
  }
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

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// rename() replaces an existing target, and an earlier broken store must
// survive a second failure in the same second.
std::optional<fs::path> FreeBrokenName(const fs::path& file) {
  const fs::path base = WithSuffix(file, ".broken-" + UtcTimestamp());
  for (int attempt = 1; attempt <= MaxBrokenNameAttempts; ++attempt) {
    fs::path candidate = base;
    if (attempt > 1) candidate += '-' + std::to_string(attempt);
    if (!Exists(candidate)) return candidate;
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
    if (!Exists(companion)) continue;
    std::error_code companionError;
    fs::rename(companion, WithSuffix(*target, suffix), companionError);
    if (companionError) {
      Log::Warning("KeyValueStore: could not move " + Quote(companion) + " aside: " +
                   companionError.message());
    }
  }
  return target;
}

// Runs a statement that answers one text row, such as a PRAGMA.
std::optional<std::string> QueryText(SqliteDatabase& database, std::string_view sql) {
  SqliteStatement statement = database.Prepare(sql);
  if (!statement.IsValid() || statement.Step() != SQLITE_ROW) return std::nullopt;
  std::string text = statement.ColumnBlob(0);
  statement.Reset();
  return text;
}

}  // namespace

// --- Changes ----------------------------------------------------------------

KeyValueStore::Change KeyValueStore::Change::SetInt(std::string_view key, std::int32_t value) {
  Change change(Op::SetInt, key);
  change.integer = value;
  return change;
}

KeyValueStore::Change KeyValueStore::Change::SetFloat(std::string_view key, float value) {
  Change change(Op::SetFloat, key);
  // Every float is exact as a double, so the value reads back bit for bit.
  change.real = static_cast<double>(value);
  return change;
}

KeyValueStore::Change KeyValueStore::Change::SetString(std::string_view key,
                                                       std::string_view value) {
  Change change(Op::SetString, key);
  change.text = value;
  return change;
}

KeyValueStore::Change KeyValueStore::Change::AddInt(std::string_view key, std::int32_t delta) {
  Change change(Op::AddInt, key);
  change.integer = delta;
  return change;
}

KeyValueStore::Change KeyValueStore::Change::Delete(std::string_view key) {
  return Change(Op::Delete, key);
}

KeyValueStore::Change KeyValueStore::Change::DeleteAll() { return Change(Op::DeleteAll, {}); }

// --- Opening ----------------------------------------------------------------

KeyValueStore::KeyValueStore(std::unique_ptr<Connection> connection, fs::path file, Access access)
    : _connection(std::move(connection)), _file(std::move(file)), _access(access) {}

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

  Attempt attempt = ConnectWaiting(file);
  switch (attempt.failure) {
    case Failure::None:
      return std::unique_ptr<KeyValueStore>(
          new KeyValueStore(std::move(attempt.connection), file, Access::Writable));
    case Failure::Damaged:
      return ReplaceDamaged(file, attempt.reason);
    case Failure::CannotWrite:
      if (Exists(file)) return OpenReadable(file, attempt);
      break;
    case Failure::Busy:
      break;
  }

  // Nothing to read now; what the game changes waits until the file is there.
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(nullptr, file, Access::Unavailable));
  store->SayChangesWait(WhyChangesWait(attempt.code, attempt.reason));
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  std::string reason;
  std::unique_ptr<SqliteDatabase> database = SqliteDatabase::OpenInMemory(reason);
  Attempt attempt;
  if (database) attempt = Prepare(std::move(database), true);
  // Only an exhausted process gets here; nothing sensible can continue.
  if (!attempt.connection) {
    Log::Error("KeyValueStore: cannot create a store in memory: " + reason + attempt.reason);
    std::abort();
  }
  return std::unique_ptr<KeyValueStore>(
      new KeyValueStore(std::move(attempt.connection), {}, Access::Memory));
}

KeyValueStore::Attempt KeyValueStore::ConnectWaiting(const fs::path& file) {
  const Clock::time_point until = Clock::now() + OpenBusyWait;
  for (;;) {
    Attempt attempt = Connect(file, SqliteDatabase::Access::ReadWrite);
    if (attempt.failure != Failure::Busy || Clock::now() >= until) return attempt;
    std::this_thread::sleep_for(OpenBusyPause);
  }
}

KeyValueStore::Attempt KeyValueStore::Connect(const fs::path& file,
                                              SqliteDatabase::Access access) {
  Attempt attempt;
  std::error_code statusError;
  const fs::file_status status = fs::status(file, statusError);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    attempt.failure = Failure::Damaged;
    attempt.reason = "not a file";
    return attempt;
  }

  std::unique_ptr<SqliteDatabase> database =
      SqliteDatabase::Open(file.string(), attempt.reason, access);
  if (!database) {
    attempt.failure = Failure::CannotWrite;
    attempt.code = SQLITE_CANTOPEN;
    return attempt;
  }
  database->SetBusyTimeout(BusyTimeout);

  // A file we turn down must keep every byte it had, so the checks that only
  // read come first, and closing must not fold the write-ahead log into the
  // file or delete a log it cannot read.
  database->SetCheckpointOnClose(false);

  // The first read tells a file that is no database, a damaged one, one that
  // another process holds, and one whose companion files cannot be made.
  const std::optional<std::string> verdict = QueryText(*database, "PRAGMA integrity_check");
  if (!verdict) {
    attempt.code = database->ErrorCode();
    attempt.reason = database->ErrorMessage();
    switch (Primary(attempt.code)) {
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
        attempt.failure = Failure::Damaged;
        break;
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        attempt.failure = Failure::Busy;
        break;
      default:
        // Not proven damaged: a file that may be fine is never set aside.
        attempt.failure = Failure::CannotWrite;
        break;
    }
    return attempt;
  }
  if (*verdict != "ok") {
    attempt.failure = Failure::Damaged;
    attempt.reason = "integrity check: " + Log::Excerpt(*verdict, 200);
    return attempt;
  }

  const bool writable = access == SqliteDatabase::Access::ReadWrite;
  if (writable && database->IsReadOnly()) {
    attempt.failure = Failure::CannotWrite;
    attempt.code = SQLITE_READONLY;
    attempt.reason = "the file may not be written";
    return attempt;
  }
  return Prepare(std::move(database), writable);
}

KeyValueStore::Attempt KeyValueStore::Prepare(std::unique_ptr<SqliteDatabase> database,
                                              bool writable) {
  Attempt attempt;
  const auto fail = [&](Failure failure) {
    attempt.code = database->ErrorCode();
    attempt.reason = database->ErrorMessage();
    attempt.failure = failure;
    // A busy or full file is not a damaged one.
    if (failure == Failure::Damaged && MayPass(attempt.code)) {
      attempt.failure = Primary(attempt.code) == SQLITE_BUSY || Primary(attempt.code) == SQLITE_LOCKED
                            ? Failure::Busy
                            : Failure::CannotWrite;
    }
    return std::move(attempt);
  };

  if (writable && !database->Execute(CreateTable)) return fail(Failure::CannotWrite);

  auto connection = std::make_unique<Connection>();
  const std::pair<SqliteStatement*, std::string_view> statements[] = {
      {&connection->select, SelectEntry},  {&connection->upsert, UpsertEntry},
      {&connection->add, AddToEntry},      {&connection->remove, DeleteEntry},
      {&connection->removeAll, DeleteEntries},
  };
  for (const auto& [statement, sql] : statements) {
    *statement = database->Prepare(sql);
    if (!statement->IsValid()) {
      Attempt failed = fail(Failure::Damaged);
      if (failed.failure == Failure::Damaged) failed.reason = "not a store of this game: " + failed.reason;
      return failed;
    }
  }

  if (writable) {
    const std::optional<std::string> journalMode = QueryText(*database, "PRAGMA journal_mode=WAL");
    if (!journalMode) return fail(Failure::CannotWrite);
    if (*journalMode != "wal" && *journalMode != "memory") {
      Log::Warning("KeyValueStore: cannot use a write-ahead log (journal mode " + *journalMode +
                   "); writes stay durable but are slower");
    }
    if (!database->Execute("PRAGMA synchronous=FULL")) return fail(Failure::CannotWrite);
    database->SetCheckpointOnClose(true);
  }
  connection->database = std::move(database);
  attempt.connection = std::move(connection);
  return attempt;
}

std::unique_ptr<KeyValueStore> KeyValueStore::ReplaceDamaged(const fs::path& file,
                                                             const std::string& reason) {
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

  Attempt fresh = Connect(file, SqliteDatabase::Access::ReadWrite);
  if (fresh.connection) {
    return std::unique_ptr<KeyValueStore>(
        new KeyValueStore(std::move(fresh.connection), file, Access::Writable));
  }
  Log::Error("KeyValueStore: cannot create a fresh store " + Quote(file) + " (" + fresh.reason +
             "); the store lives in memory for this run");
  return OpenInMemory();
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenReadable(const fs::path& file,
                                                           const Attempt& writable) {
  // A store in WAL mode needs its shared-memory file even to be read; where
  // that cannot be made the file is read without locks.
  Attempt readable = Connect(file, SqliteDatabase::Access::ReadOnly);
  if (readable.failure == Failure::CannotWrite) {
    readable = Connect(file, SqliteDatabase::Access::Immutable);
  }
  if (readable.failure == Failure::Damaged) return ReplaceDamaged(file, readable.reason);

  const Access access = readable.connection ? Access::ReadOnly : Access::Unavailable;
  std::unique_ptr<KeyValueStore> store(
      new KeyValueStore(std::move(readable.connection), file, access));
  store->SayChangesWait(WhyChangesWait(writable.code, writable.reason));
  return store;
}

bool KeyValueStore::Reconnect() {
  Attempt attempt = Connect(_file, SqliteDatabase::Access::ReadWrite);
  if (attempt.failure == Failure::Damaged && _access == Access::Unavailable) {
    // Never read this run, so nothing shown came from it: set it aside as
    // opening would have, and let the waiting changes start the fresh store.
    std::unique_ptr<KeyValueStore> fresh = ReplaceDamaged(_file, attempt.reason);
    if (fresh->_access != Access::Writable) return false;
    attempt.connection = std::move(fresh->_connection);
  }
  if (!attempt.connection) return false;
  _connection = std::move(attempt.connection);
  _access = Access::Writable;
  return true;
}

KeyValueStore::~KeyValueStore() {
  if (_pending.empty()) return;
  if (_connection && _access == Access::Writable) {
    _connection->database->SetBusyTimeout(CloseBusyTimeout);
  }
  if (RetryPendingWrites()) return;

  std::string keys;
  std::size_t listed = 0;
  for (const Transaction& transaction : _pending) {
    for (const Change& change : transaction) {
      if (change.op == Change::Op::DeleteAll || listed == MaxKeysInLossReport) continue;
      keys += (listed++ == 0 ? "" : ", ") + ('"' + Log::Excerpt(change.key) + '"');
    }
  }
  Log::Error("KeyValueStore: " + std::to_string(_pending.size()) +
             " changes could not be kept in " + Describe(_file) + " and are lost (" + keys + ")");
}

// --- Reading ----------------------------------------------------------------

std::optional<KeyValueStore::Entry> KeyValueStore::ReadStored(std::string_view key) const {
  if (!_connection) return std::nullopt;
  SqliteStatement& select = _connection->select;
  select.BindBlob(1, key);
  const int result = select.Step();
  std::optional<Entry> entry;
  if (result == SQLITE_ROW) {
    Entry found;
    found.kind = static_cast<EntryKind>(select.ColumnInt(0));
    switch (found.kind) {
      case EntryKind::Int:
        found.integer = select.ColumnInt(1);
        break;
      case EntryKind::Float:
        // SQLite stores a NaN as NULL.
        found.real = select.ColumnIsNull(1) ? std::numeric_limits<double>::quiet_NaN()
                                            : select.ColumnDouble(1);
        break;
      case EntryKind::Text:
        found.text = select.ColumnBlob(1);
        break;
    }
    entry = std::move(found);
  } else if (result != SQLITE_DONE) {
    Log::Error("KeyValueStore: could not read \"" + Log::Excerpt(key) + "\" in " +
               Describe(_file) + ": " + _connection->database->ErrorMessage());
  }
  select.Reset();
  return entry;
}

void KeyValueStore::ApplyTo(const Change& change, std::string_view key,
                            std::optional<Entry>& entry) {
  if (change.op == Change::Op::DeleteAll) {
    entry.reset();
    return;
  }
  if (change.key != key) return;
  switch (change.op) {
    case Change::Op::SetInt:
      entry = Entry{EntryKind::Int, change.integer, 0.0, {}};
      break;
    case Change::Op::SetFloat:
      entry = Entry{EntryKind::Float, 0, change.real, {}};
      break;
    case Change::Op::SetString:
      entry = Entry{EntryKind::Text, 0, 0.0, change.text};
      break;
    case Change::Op::AddInt: {
      const std::int64_t base = entry && entry->kind == EntryKind::Int ? entry->integer : 0;
      const std::int64_t sum = std::clamp(base, IntMin, IntMax) + change.integer;
      entry = Entry{EntryKind::Int, std::clamp(sum, IntMin, IntMax), 0.0, {}};
      break;
    }
    case Change::Op::Delete:
    case Change::Op::DeleteAll:
      entry.reset();
      break;
  }
}

std::optional<KeyValueStore::Entry> KeyValueStore::Lookup(std::string_view key) const {
  std::optional<Entry> entry = ReadStored(key);
  for (const Transaction& transaction : _pending) {
    for (const Change& change : transaction) ApplyTo(change, key, entry);
  }
  return entry;
}

bool KeyValueStore::HasKey(std::string_view key) const { return Lookup(key).has_value(); }

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const std::optional<Entry> entry = Lookup(key);
  // Only another program could have put a wider integer here.
  if (!entry || entry->kind != EntryKind::Int || entry->integer < IntMin || entry->integer > IntMax) {
    return fallback;
  }
  return static_cast<std::int32_t>(entry->integer);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const std::optional<Entry> entry = Lookup(key);
  if (!entry || entry->kind != EntryKind::Float) return fallback;
  return static_cast<float>(entry->real);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  std::optional<Entry> entry = Lookup(key);
  if (!entry || entry->kind != EntryKind::Text) return std::string(fallback);
  return std::move(entry->text);
}

// --- Writing ----------------------------------------------------------------

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
  Write({Change::SetInt(key, value)});
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  Write({Change::SetFloat(key, value)});
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Write({Change::SetString(key, value)});
}

void KeyValueStore::AddInt(std::string_view key, std::int32_t delta) {
  Write({Change::AddInt(key, delta)});
}

void KeyValueStore::DeleteKey(std::string_view key) { Write({Change::Delete(key)}); }

void KeyValueStore::DeleteAll() { Write({Change::DeleteAll()}); }

void KeyValueStore::Write(std::vector<Change> changes) {
  if (changes.empty()) return;
  // Changes reach the file in the order they were made.
  if (!_pending.empty() && !RetryPendingWrites()) {
    Keep(std::move(changes), SQLITE_BUSY);
    return;
  }
  const int code = _connection && _access != Access::ReadOnly ? Apply(changes) : SQLITE_READONLY;
  if (code == SQLITE_OK) return;
  if (MayPass(code)) {
    Keep(std::move(changes), code);
  } else {
    ReportDropped(changes, code);
  }
}

int KeyValueStore::Apply(const Transaction& transaction) {
  SqliteDatabase& database = *_connection->database;
  if (transaction.size() == 1) return Run(transaction.front());

  // IMMEDIATE takes the write lock at once, so no other writer can slip in
  // between the changes.
  if (!database.Execute("BEGIN IMMEDIATE")) return database.ErrorCode();
  for (const Change& change : transaction) {
    const int code = Run(change);
    if (code != SQLITE_OK) {
      database.Execute("ROLLBACK");
      return code;
    }
  }
  if (!database.Execute("COMMIT")) {
    const int code = database.ErrorCode();
    database.Execute("ROLLBACK");
    return code;
  }
  return SQLITE_OK;
}

int KeyValueStore::Run(const Change& change) {
  Connection& c = *_connection;
  SqliteStatement* statement = nullptr;
  bool bound = true;
  switch (change.op) {
    case Change::Op::SetInt:
    case Change::Op::SetFloat:
    case Change::Op::SetString:
      statement = &c.upsert;
      bound = statement->BindBlob(1, change.key);
      if (change.op == Change::Op::SetInt) {
        bound = bound && statement->BindInt(2, static_cast<std::int64_t>(EntryKind::Int)) &&
                statement->BindInt(3, change.integer);
      } else if (change.op == Change::Op::SetFloat) {
        bound = bound && statement->BindInt(2, static_cast<std::int64_t>(EntryKind::Float)) &&
                statement->BindDouble(3, change.real);
      } else {
        // A blob, not SQL text: no encoding rules apply and NUL bytes survive.
        bound = bound && statement->BindInt(2, static_cast<std::int64_t>(EntryKind::Text)) &&
                statement->BindBlob(3, change.text);
      }
      break;
    case Change::Op::AddInt:
      statement = &c.add;
      bound = statement->BindBlob(1, change.key) && statement->BindInt(2, change.integer) &&
              statement->BindInt(3, IntMin) && statement->BindInt(4, IntMax);
      break;
    case Change::Op::Delete:
      statement = &c.remove;
      bound = statement->BindBlob(1, change.key);
      break;
    case Change::Op::DeleteAll:
      statement = &c.removeAll;
      break;
  }

  // In autocommit mode a failing statement rolls its own transaction back,
  // so the store keeps what it held before.
  int code = bound ? statement->Step() : SQLITE_TOOBIG;
  if (code == SQLITE_DONE) {
    code = SQLITE_OK;
  } else if (bound) {
    code = c.database->ErrorCode();
  }
  statement->Reset();
  return code;
}

void KeyValueStore::Keep(Transaction transaction, int code) {
  // A later value of a key makes earlier changes of it pointless; dropping
  // them keeps the memory bounded however long the file refuses.
  for (const Change& change : transaction) {
    if (change.op == Change::Op::AddInt) continue;
    for (Transaction& earlier : _pending) {
      std::erase_if(earlier, [&](const Change& old) {
        return change.op == Change::Op::DeleteAll || old.key == change.key;
      });
    }
  }
  std::erase_if(_pending, [](const Transaction& earlier) { return earlier.empty(); });

  if (_pending.size() >= MaxPendingTransactions) {
    ReportDropped(transaction, code);
    return;
  }
  _pending.push_back(std::move(transaction));
  if (!_saidChangesWait) {
    SayChangesWait(WhyChangesWait(code, _connection ? _connection->database->ErrorMessage() : ""));
  }
}

bool KeyValueStore::RetryPendingWrites() {
  if (_pending.empty()) return true;
  const bool readsOnly = _access == Access::ReadOnly || _access == Access::Unavailable;
  if (readsOnly && !Reconnect()) return false;

  const std::size_t waited = _pending.size();
  while (!_pending.empty()) {
    const int code = Apply(_pending.front());
    if (code != SQLITE_OK && MayPass(code)) return false;
    if (code != SQLITE_OK) ReportDropped(_pending.front(), code);
    _pending.pop_front();
  }
  Log::Info("KeyValueStore: " + Describe(_file) + " keeps changes again; " +
            std::to_string(waited) + " waiting changes written");
  _saidChangesWait = false;
  return true;
}

void KeyValueStore::RetryWhenDue(double nowSeconds) {
  if (_pending.empty()) {
    _retryDue.reset();
    return;
  }
  if (!_retryDue) _retryDue = nowSeconds + RetryIntervalSeconds;
  if (nowSeconds < *_retryDue) return;
  _retryDue = nowSeconds + RetryIntervalSeconds;
  RetryPendingWrites();
}

void KeyValueStore::SayChangesWait(std::string_view why) {
  _saidChangesWait = true;
  const std::string shown = _access == Access::ReadOnly ? "progress is shown, but " : "";
  Log::Warning("KeyValueStore: " + Describe(_file) + " cannot keep changes now (" +
               std::string(why) + "); " + shown +
               "changes are kept in memory and written when space or permission returns");
}

void KeyValueStore::ReportDropped(const Transaction& transaction, int code) const {
  std::string line = "KeyValueStore: could not write";
  for (const Change& change : transaction) {
    line += change.op == Change::Op::DeleteAll ? " (all entries)" : " \"" + Log::Excerpt(change.key) + '"';
  }
  const std::string message = code == SQLITE_TOOBIG ? std::string("too big")
                              : _connection ? _connection->database->ErrorMessage()
                                            : std::string(sqlite3_errstr(code));
  Log::Error(line + " in " + Describe(_file) + ": " + message);
}

}  // namespace engine
