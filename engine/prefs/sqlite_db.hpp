#pragma once
// A thin owner of one SQLite connection and its prepared statements. Values are always
// bound as parameters; SQL text is only ever a constant written in the code.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class SqliteStep { Row, Done, Error };
enum class SqliteColumn { Integer, Real, Text, Blob, Null };

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool valid() const { return statement_ != nullptr; }

  // Parameters count from 1. Text is not copied: it must outlive the next Step.
  void BindInt(int index, int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view value);

  SqliteStep Step();
  // Clears the bindings and makes the statement ready to run again.
  void Reset();

  SqliteColumn ColumnType(int index) const;
  int64_t ColumnInt(int index) const;
  double ColumnDouble(int index) const;
  std::string_view ColumnText(int index) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDb {
 public:
  SqliteDb() = default;
  ~SqliteDb() { Close(); }
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens for reading and writing, creating the file if missing, or for reading only.
  // False on failure; see error().
  bool Open(const std::filesystem::path& file, bool readOnly = false);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  bool readOnly() const;

  // Runs constant SQL with no parameters, discarding any rows. False on failure.
  bool Exec(const char* sql);
  // An invalid statement on failure; see error().
  SqliteStatement Prepare(const char* sql);
  // Runs a constant query whose first row holds one integer; empty on failure.
  std::optional<int64_t> QueryInt(const char* sql);
  // True when a transaction is open on this connection.
  bool inTransaction() const;

  // The primary result code of the last failure (SQLITE_CORRUPT, SQLITE_BUSY...).
  int errorCode() const;
  // "message (code N)" for the last failure, for log lines.
  std::string error() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  int openError_ = 0;
  std::string openMessage_;
};

}  // namespace engine
