/*
 * Wraps the SQLite C API so that destructors release handles and failures come back as return
 * values, not exceptions. An open connection compiles SQL into statements, which callers bind,
 * step, read and reset before running them again. A failed compile yields an empty statement, so
 * valid() is tested first. A failed step reports only Error; its text comes from the connection's
 * error(), to be read before another call on that connection replaces it.
 */
#include "engine/prefs/sqlite_db.hpp"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    db_ = std::exchange(other.db_, nullptr);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

void SqliteStatement::BindInt(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }

void SqliteStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
}

void SqliteStatement::BindText(int index, std::string_view value) {
  // A non-null pointer even for "", so an empty string stays TEXT rather than NULL.
  sqlite3_bind_text64(statement_, index, value.empty() ? "" : value.data(), value.size(),
                      SQLITE_STATIC, SQLITE_UTF8);
}

SqliteStep SqliteStatement::Step() {
  switch (sqlite3_step(statement_)) {
    case SQLITE_ROW: return SqliteStep::Row;
    case SQLITE_DONE: return SqliteStep::Done;
    default: return SqliteStep::Error;
  }
}

void SqliteStatement::Reset() {
  // Resetting alone keeps the bindings. Clearing them too drops the pointers to the caller's text,
  // which was bound without a copy.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

SqliteColumn SqliteStatement::ColumnType(int index) const {
  switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER: return SqliteColumn::Integer;
    case SQLITE_FLOAT: return SqliteColumn::Real;
    case SQLITE_TEXT: return SqliteColumn::Text;
    case SQLITE_BLOB: return SqliteColumn::Blob;
    default: return SqliteColumn::Null;
  }
}

int64_t SqliteStatement::ColumnInt(int index) const { return sqlite3_column_int64(statement_, index); }

double SqliteStatement::ColumnDouble(int index) const {
  return sqlite3_column_double(statement_, index);
}

std::string_view SqliteStatement::ColumnText(int index) const {
  // The text is fetched before its size, because fetching may convert the value and change its
  // byte count. The view points into SQLite's memory and ends with the next Step or Reset. NULL
  // reads as empty, just like "", so only ColumnType tells them apart.
  const unsigned char* text = sqlite3_column_text(statement_, index);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement_, index))};
}

bool SqliteDb::Open(const std::filesystem::path& file, bool readOnly) {
  Close();
  openError_ = SQLITE_OK;
  openMessage_.clear();
  sqlite3* db = nullptr;
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // Keeps the primary code in the low byte: 261 (SQLITE_BUSY_RECOVERY) becomes 5 (SQLITE_BUSY).
    openError_ = rc & 0xff;
    // A failed open usually still hands out a connection. It holds the message, so that is copied
    // before the connection is closed.
    openMessage_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  return true;
}

void SqliteDb::Close() {
  // Statements are owned elsewhere and must be gone first; close_v2 copes if one lingers.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteDb::readOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

bool SqliteDb::Exec(const char* sql) {
  return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDb::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // Only the first statement in the text is compiled, whereas Exec runs them all.
  if (!db_ || sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return {};
  }
  return {db_, statement};
}

std::optional<int64_t> SqliteDb::QueryInt(const char* sql) {
  SqliteStatement statement = Prepare(sql);
  // No row counts as failure too, but an SQL NULL reads as 0.
  if (!statement.valid() || statement.Step() != SqliteStep::Row) return std::nullopt;
  return statement.ColumnInt(0);
}

// Autocommit is off between BEGIN and its COMMIT or ROLLBACK. SQLite may roll back by itself after
// some errors, so it is asked rather than tracked here.
bool SqliteDb::inTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

int SqliteDb::errorCode() const { return db_ ? (sqlite3_errcode(db_) & 0xff) : openError_; }

std::string SqliteDb::error() const {
  const int code = errorCode();
  std::string message = db_ ? sqlite3_errmsg(db_) : openMessage_;
  if (message.empty()) message = sqlite3_errstr(code);
  return message + " (code " + std::to_string(code) + ")";
}

}  // namespace engine
