#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/SqliteStatement.h"

struct sqlite3;

namespace engine {

// Owns one SQLite connection.
class SqliteDatabase {
 public:
  enum class Access {
    ReadWrite,  // creates the file when missing
    ReadOnly,   // still needs the shared-memory file of a database in WAL mode
    // Reads without locks or companion files, for a file in a folder that may
    // not be written; nothing else may change the file meanwhile.
    Immutable,
  };

  // Opens the file. SQLite reads lazily, so a file that is no database only
  // shows it at the first statement. nullptr, with the reason in error, when
  // SQLite refuses the file outright.
  static std::unique_ptr<SqliteDatabase> Open(const std::string& path, std::string& error,
                                              Access access = Access::ReadWrite);
  static std::unique_ptr<SqliteDatabase> OpenInMemory(std::string& error);

  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void SetBusyTimeout(std::chrono::milliseconds timeout);

  // On by default: the last connection to close folds the write-ahead log
  // into the database file and deletes the log.
  void SetCheckpointOnClose(bool checkpoint);

  // True when SQLite could open the file for reading only.
  bool IsReadOnly() const;

  // Runs SQL without parameters; rows it answers are dropped.
  bool Execute(std::string_view sql);

  // An invalid statement when the SQL does not compile here (ErrorMessage says why).
  SqliteStatement Prepare(std::string_view sql);

  // The extended result code and text of the latest failure on this connection.
  int ErrorCode() const;
  std::string ErrorMessage() const;

 private:
  explicit SqliteDatabase(sqlite3* handle) : _handle(handle) {}

  static std::unique_ptr<SqliteDatabase> OpenWith(const std::string& path, int flags,
                                                  std::string& error);

  sqlite3* _handle = nullptr;
};

}  // namespace engine
