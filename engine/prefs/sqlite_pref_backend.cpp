#include "engine/prefs/sqlite_pref_backend.hpp"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// Marks a database as ours ("PREF") and says which layout it has.
constexpr int64_t kApplicationId = 0x50524546;
constexpr int64_t kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1347568966;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
// Another process holding the file (a backup tool, a second copy of the game) should cost
// a frame little; a busy commit is retried on the next frame anyway.
constexpr int kBusyTimeoutMs = 10;
// Opening is another matter: a file found busy leaves the whole session in memory, so the
// start waits out a passing lock (a reader at work, another connection replaying the journal
// a killed game left) for up to two seconds.
constexpr int kOpenBusyTimeoutMs = 2000;

// Which failures mean the file itself is bad. A file that is busy, or a disk that is full,
// says nothing about the file, so it must not be moved away.
PrefOpenStatus Classify(int code, const std::filesystem::path& file) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
      return PrefOpenStatus::Unavailable;
    default: {
      std::error_code ec;
      return std::filesystem::is_regular_file(file, ec) ? PrefOpenStatus::Unusable
                                                        : PrefOpenStatus::Unavailable;
    }
  }
}

PrefOpenResult Failed(const SqliteDb& db, const std::filesystem::path& file) {
  PrefOpenResult result;
  result.sqliteCode = db.errorCode();
  result.status = Classify(result.sqliteCode, file);
  result.reason = db.error();
  return result;
}

PrefOpenResult Unusable(std::string reason) {
  PrefOpenResult result;
  result.status = PrefOpenStatus::Unusable;
  result.reason = std::move(reason);
  return result;
}

// Reads one row; false if it holds something no build of ours writes.
bool ReadRow(const SqliteStatement& row, PrefMap& values) {
  if (row.ColumnType(0) != SqliteColumn::Text || row.ColumnType(1) != SqliteColumn::Integer) return false;
  std::string key(row.ColumnText(0));
  const SqliteColumn kind = row.ColumnType(2);
  switch (static_cast<PrefType>(row.ColumnInt(1))) {
    case PrefType::Int: {
      const int64_t value = row.ColumnInt(2);
      if (kind != SqliteColumn::Integer || value < std::numeric_limits<int32_t>::min() ||
          value > std::numeric_limits<int32_t>::max())
        return false;
      values.insert_or_assign(std::move(key), PrefValue(static_cast<int32_t>(value)));
      return true;
    }
    case PrefType::Float:
      // SQLite stores NaN as NULL.
      if (kind == SqliteColumn::Null) {
        values.insert_or_assign(std::move(key), PrefValue(std::numeric_limits<float>::quiet_NaN()));
        return true;
      }
      if (kind != SqliteColumn::Real && kind != SqliteColumn::Integer) return false;
      values.insert_or_assign(std::move(key), PrefValue(static_cast<float>(row.ColumnDouble(2))));
      return true;
    case PrefType::String:
      if (kind != SqliteColumn::Text) return false;
      values.insert_or_assign(std::move(key), PrefValue(std::string(row.ColumnText(2))));
      return true;
  }
  return false;
}

// Checks an existing file, best through a read-only connection, which changes nothing on disk,
// not even a stray journal, so a file that turns out not to be ours is set aside as it was
// found. Loads its values if it is ours; `fresh` tells an empty database from one of ours.
PrefOpenResult Inspect(const std::filesystem::path& file, bool readOnly, bool& fresh) {
  SqliteDb db;
  if (!db.Open(file, readOnly)) return Failed(db, file);
  sqlite3_busy_timeout(db.handle(), kOpenBusyTimeoutMs);
  // One after the other: a busy file is waited for once, not once per question.
  const auto applicationId = db.QueryInt("PRAGMA application_id");
  if (!applicationId) return Failed(db, file);
  const auto schemaVersion = db.QueryInt("PRAGMA user_version");
  if (!schemaVersion) return Failed(db, file);
  const auto objects = db.QueryInt("SELECT count(*) FROM sqlite_schema");
  if (!objects) return Failed(db, file);
  fresh = *applicationId == 0 && *schemaVersion == 0 && *objects == 0;
  if (fresh) return {};
  if (*applicationId != kApplicationId) return Unusable("it is not a preference store");
  if (*schemaVersion != kSchemaVersion)
    return Unusable("its layout version is " + std::to_string(*schemaVersion) + ", this build reads " +
                    std::to_string(kSchemaVersion));
  {
    SqliteStatement check = db.Prepare("PRAGMA quick_check");
    if (!check.valid() || check.Step() != SqliteStep::Row) return Failed(db, file);
    if (check.ColumnText(0) != "ok") return Unusable("it is damaged: " + std::string(check.ColumnText(0)));
  }
  PrefOpenResult result;
  SqliteStatement rows = db.Prepare("SELECT key, type, value FROM prefs");
  if (!rows.valid()) {
    PrefOpenResult failed = Failed(db, file);
    failed.reason = "its table does not have the expected layout: " + failed.reason;
    return failed;
  }
  for (;;) {
    const SqliteStep step = rows.Step();
    if (step == SqliteStep::Done) break;
    if (step == SqliteStep::Error) return Failed(db, file);
    if (!ReadRow(rows, result.values)) ++result.skippedRows;
  }
  return result;
}

// Reads rows until the end or the first error; a key read earlier keeps its value.
void ScanRows(SqliteStatement& rows, PrefMap& values) {
  if (!rows.valid()) return;
  PrefMap found;
  while (rows.Step() == SqliteStep::Row) ReadRow(rows, found);
  values.merge(found);
}

}  // namespace

PrefMap SqlitePrefBackend::Salvage(const std::filesystem::path& file) {
  PrefMap values;
  SqliteDb db;
  if (!db.Open(file, /*readOnly=*/true)) return values;
  if (db.QueryInt("PRAGMA application_id") != kApplicationId || db.QueryInt("PRAGMA user_version") != kSchemaVersion)
    return values;
  SqliteStatement forward = db.Prepare("SELECT key, type, value FROM prefs ORDER BY key");
  ScanRows(forward, values);
  SqliteStatement backward = db.Prepare("SELECT key, type, value FROM prefs ORDER BY key DESC");
  ScanRows(backward, values);
  return values;
}

PrefOpenResult SqlitePrefBackend::Open(const std::filesystem::path& file) {
  bool fresh = true;
  PrefOpenResult result;
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) {
    result = Inspect(file, /*readOnly=*/true, fresh);
    // A crash on a file system without WAL can leave a hot rollback journal, which only a
    // writer may roll back: that is SQLite's own recovery, so let it run.
    if (result.status == PrefOpenStatus::Unavailable && result.sqliteCode == SQLITE_READONLY)
      result = Inspect(file, /*readOnly=*/false, fresh);
    if (result.status != PrefOpenStatus::Ok) return result;
  }

  std::unique_ptr<SqlitePrefBackend> backend(new SqlitePrefBackend);
  SqliteDb& db = backend->db_;
  if (!db.Open(file)) return Failed(db, file);
  sqlite3_busy_timeout(db.handle(), kOpenBusyTimeoutMs);
  {
    SqliteStatement journal = db.Prepare("PRAGMA journal_mode = WAL");
    if (!journal.valid() || journal.Step() != SqliteStep::Row) return Failed(db, file);
    result.walJournal = journal.ColumnText(0) == "wal";
  }
  if (!db.Exec("PRAGMA synchronous = NORMAL")) return Failed(db, file);
  if (fresh && !db.Exec(kCreateSchema)) {
    PrefOpenResult failed = Failed(db, file);
    if (db.inTransaction()) db.Exec("ROLLBACK");
    // A new file we could not set up holds nothing of the player's: never worth setting aside.
    failed.status = PrefOpenStatus::Unavailable;
    return failed;
  }
  if (!backend->Prepare()) return Failed(db, file);
  sqlite3_busy_timeout(db.handle(), kBusyTimeoutMs);
  result.readOnly = db.readOnly();
  result.backend = std::move(backend);
  return result;
}

bool SqlitePrefBackend::Prepare() {
  begin_ = db_.Prepare("BEGIN IMMEDIATE");
  commit_ = db_.Prepare("COMMIT");
  rollback_ = db_.Prepare("ROLLBACK");
  upsert_ = db_.Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
  delete_ = db_.Prepare("DELETE FROM prefs WHERE key = ?1");
  clear_ = db_.Prepare("DELETE FROM prefs");
  return begin_.valid() && commit_.valid() && rollback_.valid() && upsert_.valid() && delete_.valid() &&
         clear_.valid();
}

bool SqlitePrefBackend::Run(SqliteStatement& statement) {
  const bool ok = statement.Step() == SqliteStep::Done;
  if (!ok) error_ = db_.error();
  statement.Reset();
  return ok;
}

PrefCommitResult SqlitePrefBackend::Abort() {
  PrefCommitResult result{false, error_};
  if (db_.inTransaction()) Run(rollback_);
  return result;
}

PrefCommitResult SqlitePrefBackend::Commit(const PrefBatch& batch) {
  if (!Run(begin_)) return {false, error_};
  if (batch.clearAll && !Run(clear_)) return Abort();
  for (const std::string& key : batch.dirty) {
    const auto it = batch.values.find(key);
    SqliteStatement& statement = it == batch.values.end() ? delete_ : upsert_;
    statement.BindText(1, key);
    if (it != batch.values.end()) {
      const PrefValue& value = it->second;
      statement.BindInt(2, static_cast<int>(TypeOf(value)));
      if (const auto* i = std::get_if<int32_t>(&value)) statement.BindInt(3, *i);
      else if (const auto* f = std::get_if<float>(&value)) statement.BindDouble(3, *f);
      else statement.BindText(3, std::get<std::string>(value));
    }
    if (!Run(statement)) return Abort();
  }
  if (!Run(commit_)) return Abort();
  return {};
}

PrefCommitResult SqlitePrefBackend::Flush() {
  if (sqlite3_wal_checkpoint_v2(db_.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
    return {false, db_.error()};
  return {};
}

}  // namespace engine
