#pragma once
// Preferences in one SQLite database file: a table of (key, type, value) in WAL mode with
// synchronous=NORMAL. Each commit is atomic and survives a crash of the game as soon as it
// returns; Flush checkpoints the journal, which also makes it survive a power loss.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/pref_backend.hpp"
#include "engine/prefs/sqlite_db.hpp"

namespace engine {

enum class PrefOpenStatus {
  Ok,
  Unusable,     // the file is there but is not a readable preference store: set it aside
  Unavailable,  // nothing wrong with the file as far as we know, but it cannot be used now
};

class SqlitePrefBackend;

struct PrefOpenResult {
  PrefOpenStatus status = PrefOpenStatus::Ok;
  std::string reason;  // why it failed, for the log
  int sqliteCode = 0;  // the SQLite result code behind the failure, if any
  std::unique_ptr<SqlitePrefBackend> backend;
  PrefMap values;
  int skippedRows = 0;     // rows of an unknown type or with a value of the wrong kind
  bool readOnly = false;   // opened, but commits will fail
  bool walJournal = true;  // false if the file system refused WAL mode
};

class SqlitePrefBackend final : public PrefBackend {
 public:
  // Opens or creates the database and loads every value.
  static PrefOpenResult Open(const std::filesystem::path& file);
  // The rows that can still be read from a damaged store of ours (none from a file that is
  // not one), without changing the file. A scan stops at the first damaged page; a second one
  // runs from the other end, so only the rows between the first and last damage are lost.
  static PrefMap Salvage(const std::filesystem::path& file);

  PrefCommitResult Commit(const PrefBatch& batch) override;
  PrefCommitResult Flush() override;

 private:
  SqlitePrefBackend() = default;
  bool Prepare();
  bool Run(SqliteStatement& statement);
  PrefCommitResult Abort();

  SqliteDb db_;  // first, so the statements below are finalized before it closes
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement delete_;
  SqliteStatement clear_;
  std::string error_;
};

}  // namespace engine
