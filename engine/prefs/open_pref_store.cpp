// OpenPrefStore: finds a usable database for the preferences, setting aside a bad one, and
// falls back to memory rather than ever stopping the game.
#include <system_error>

#include "engine/prefs/pref_store.hpp"
#include "engine/prefs/set_aside.hpp"
#include "engine/prefs/sqlite_pref_backend.hpp"

namespace engine {

namespace {

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// With a null backend the store's commits just clear the pending marks, so the game runs on
// unchanged and persistent() reports false.
std::unique_ptr<PrefStore> MemoryFallback(Log& log, const std::string& why) {
  log.EngineError("prefs: " + why + "; preferences are kept in memory only and will be lost at quit");
  return std::make_unique<PrefStore>(nullptr, PrefMap{}, &log);
}

}  // namespace

std::unique_ptr<PrefStore> OpenPrefStore(const std::filesystem::path& databaseFile, Log& log) {
  const std::filesystem::path folder = databaseFile.parent_path();
  // A bare file name has an empty parent path, and there is no folder to create for it.
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return MemoryFallback(log, "cannot create the folder " + Quoted(folder) + ": " + ec.message());
  }

  PrefOpenResult opened = SqlitePrefBackend::Open(databaseFile);
  // Only Unusable leads to moving the file. Any other failure leaves it where it is and ends in
  // the memory fallback further down.
  if (opened.status == PrefOpenStatus::Unusable) {
    const std::string problem = "the preference file " + Quoted(databaseFile) + " cannot be used (" +
                                opened.reason + ")";
    std::string error;
    // The bad file has to leave this path before the second Open, which would otherwise meet it
    // again.
    const auto setAside = SetAsideDatabase(databaseFile, error);
    if (!setAside) return MemoryFallback(log, problem + " and cannot be set aside (" + error + ")");
    // What can still be read of it goes on in the fresh store: a few damaged pages must not
    // cost the player everything else.
    PrefMap salvaged = SqlitePrefBackend::Salvage(*setAside);
    opened = SqlitePrefBackend::Open(databaseFile);
    if (opened.status == PrefOpenStatus::Ok && !salvaged.empty()) {
      PrefKeySet keys;
      for (const auto& [key, value] : salvaged) keys.insert(key);
      // A commit writes just the keys marked dirty, so all the salvaged ones are listed. The batch
      // holds references, so keys and salvaged must stay alive and unmoved until Commit returns.
      const PrefCommitResult carried = opened.backend->Commit(PrefBatch{false, keys, salvaged});
      if (!carried.ok) {
        log.EngineError("prefs: " + problem + "; moved it to " + Quoted(*setAside) + ", but its " +
                        std::to_string(salvaged.size()) + " readable entries cannot be written (" + carried.error +
                        "); they are kept for this run only");
      } else {
        log.EngineError("prefs: " + problem + "; moved it to " + Quoted(*setAside) + " and carried its " +
                        std::to_string(salvaged.size()) + " readable entries into fresh preferences");
      }
      // Moved last, after the commit and the messages have read it. This happens even when the
      // commit failed: the values can then be read in this run, but they are not pending, so a
      // later commit writes such a key only if it is set or deleted again.
      opened.values = std::move(salvaged);
    } else {
      log.EngineError("prefs: " + problem + "; moved it to " + Quoted(*setAside) +
                      " and started with empty preferences");
    }
  }
  // Reached after either the first Open or the one that follows setting the file aside.
  if (opened.status != PrefOpenStatus::Ok)
    return MemoryFallback(log, "cannot open the preference file " + Quoted(databaseFile) + " (" +
                                   opened.reason + ")");

  // From here on the store is usable; these conditions are logged and do not stop it from opening.
  if (opened.skippedRows > 0)
    log.EngineWarning("prefs: ignored " + std::to_string(opened.skippedRows) + " unreadable entries in " +
                      Quoted(databaseFile));
  if (opened.readOnly)
    log.EngineError("prefs: the preference file " + Quoted(databaseFile) +
                    " is read-only; changes will not be saved");
  if (!opened.walJournal)
    log.EngineWarning("prefs: the file system of " + Quoted(databaseFile) +
                      " refused the write-ahead journal; using SQLite's default journal");
  // The loaded values start with nothing dirty, since they came from the backend or were already
  // offered to it.
  return std::make_unique<PrefStore>(std::move(opened.backend), std::move(opened.values), &log);
}

}  // namespace engine
