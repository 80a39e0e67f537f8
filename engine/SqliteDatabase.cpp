/*
 * Opens SQLite connections and prepares statements on them. The public ways to open differ only in
 * path and flags and meet in OpenWith, which returns an object only once SQLite has accepted the
 * file. After that, failures of Execute and Prepare show as false or an invalid statement, with
 * the details kept on the connection until asked for.
 */
#include "engine/SqliteDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <string>

namespace engine {

namespace {

// A file name as a URI path: every byte that could end the path or start a
// query is percent-encoded.
std::string FileUri(const std::string& path, std::string_view query) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::strchr("/-._~", c) != nullptr) {
      uri += c;
    } else {
      // High half of the byte first: "a b?" with the query immutable=1 becomes
      // "file:a%20b%3F?immutable=1".
      uri += '%';
      uri += Hex[byte >> 4];
      uri += Hex[byte & 0x0F];
    }
  }
  uri += '?';
  return uri += query;
}

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::string& path, std::string& error,
                                                     Access access) {
  switch (access) {
    case Access::ReadWrite:
      return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    case Access::ReadOnly:
      return OpenWith(path, SQLITE_OPEN_READONLY, error);
    case Access::Immutable:
      // SQLite reads the immutable parameter only from a URI name, hence the encoded path and the
      // extra flag.
      return OpenWith(FileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
  }
  return nullptr;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenInMemory(std::string& error) {
  return OpenWith(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY,
                  error);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenWith(const std::string& path, int flags,
                                                         std::string& error) {
  sqlite3* handle = nullptr;
  // One connection per store, used from the main thread only.
  const int result = sqlite3_open_v2(path.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (result != SQLITE_OK) {
    // SQLite usually hands back a handle even on failure. The message belongs to it, so it is
    // copied before the close; closing null does nothing.
    error = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
    sqlite3_close_v2(handle);
    return nullptr;
  }
  // Results then carry the detailed code, so a comparison with a primary code such as SQLITE_BUSY
  // needs the low byte only.
  sqlite3_extended_result_codes(handle, 1);
  return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(handle));
}

// With statements still unfinalised, this form of close defers the real one until the last is
// finalised, so a SqliteStatement may outlive its database.
SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(_handle); }

void SqliteDatabase::SetBusyTimeout(std::chrono::milliseconds timeout) {
  // Zero or less turns waiting off, and a locked database then answers busy at once.
  sqlite3_busy_timeout(_handle, static_cast<int>(timeout.count()));
}

void SqliteDatabase::SetCheckpointOnClose(bool checkpoint) {
  // The SQLite option is the negative one, so true is passed as 0.
  sqlite3_db_config(_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

bool SqliteDatabase::IsReadOnly() const { return sqlite3_db_readonly(_handle, "main") == 1; }

bool SqliteDatabase::Execute(std::string_view sql) {
  // sqlite3_exec needs a terminating NUL, which a string_view need not have.
  return sqlite3_exec(_handle, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // Only the first statement in the text is compiled, as the tail is not asked for. Blank SQL
  // succeeds with a null handle, so it too gives an invalid statement.
  const int result = sqlite3_prepare_v3(_handle, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (result != SQLITE_OK) {
    sqlite3_finalize(statement);
    return SqliteStatement();
  }
  return SqliteStatement(statement);
}

int SqliteDatabase::ErrorCode() const { return sqlite3_extended_errcode(_handle); }

std::string SqliteDatabase::ErrorMessage() const { return sqlite3_errmsg(_handle); }

}  // namespace engine
