#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

// Owns one prepared statement. Values are always bound with their length, so
// keys and texts may hold any bytes, NUL included.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  explicit SqliteStatement(sqlite3_stmt* handle) : _handle(handle) {}
  ~SqliteStatement();

  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;

  bool IsValid() const { return _handle != nullptr; }

  // Parameter indexes start at 1, as in SQL.
  bool BindInt(int index, std::int64_t value);
  bool BindDouble(int index, double value);
  bool BindBlob(int index, std::string_view bytes);

  // The SQLite result code: SQLITE_ROW, SQLITE_DONE or an error.
  int Step();

  // Ends the statement's transaction and forgets the bound values; a
  // statement left on a row would keep its read snapshot open.
  void Reset();

  // Column indexes start at 0.
  bool ColumnIsNull(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnBlob(int column) const;

 private:
  sqlite3_stmt* _handle = nullptr;
};

}  // namespace engine
