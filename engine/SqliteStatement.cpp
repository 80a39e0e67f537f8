#include "engine/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

namespace {

// SQLite binds NULL when handed a null pointer, even with a length of zero;
// an empty key or text must stay an empty blob.
constexpr char EmptyBytes[] = "";

}  // namespace

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_handle); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _handle(std::exchange(other._handle, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(_handle);
    _handle = std::exchange(other._handle, nullptr);
  }
  return *this;
}

bool SqliteStatement::BindInt(int index, std::int64_t value) {
  return sqlite3_bind_int64(_handle, index, value) == SQLITE_OK;
}

bool SqliteStatement::BindDouble(int index, double value) {
  return sqlite3_bind_double(_handle, index, value) == SQLITE_OK;
}

bool SqliteStatement::BindBlob(int index, std::string_view bytes) {
  const char* data = bytes.empty() ? EmptyBytes : bytes.data();
  return sqlite3_bind_blob64(_handle, index, data, bytes.size(), SQLITE_TRANSIENT) == SQLITE_OK;
}

int SqliteStatement::Step() { return sqlite3_step(_handle); }

void SqliteStatement::Reset() {
  sqlite3_reset(_handle);
  sqlite3_clear_bindings(_handle);
}

bool SqliteStatement::ColumnIsNull(int column) const {
  return sqlite3_column_type(_handle, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(_handle, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(_handle, column);
}

std::string SqliteStatement::ColumnBlob(int column) const {
  // Ask for the pointer first: sqlite3_column_bytes is only valid after it.
  const auto* data = static_cast<const char*>(sqlite3_column_blob(_handle, column));
  const int size = sqlite3_column_bytes(_handle, column);
  if (data == nullptr || size <= 0) return {};
  return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace engine
