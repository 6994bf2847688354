#pragma once
// The player's preferences: typed values under string keys, kept in memory and committed to
// a backend (an SQLite file, or nothing for tests).
//
// Every read is served from memory and sees every earlier write at once. Writes (sets and
// deletes) are buffered until EndFrame, which commits all of them in one transaction, so a
// crash loses at most the last frame and never leaves half of a multi-key update. Save
// commits at once and also makes the result durable against a power loss. A failed commit
// is logged and its writes stay pending for the next EndFrame or Save.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/log.hpp"
#include "engine/prefs/pref_backend.hpp"
#include "engine/prefs/pref_value.hpp"

namespace engine {

class PrefStore {
 public:
  // `log` receives commit failures and must outlive the store; null drops them.
  PrefStore(std::unique_ptr<PrefBackend> backend, PrefMap values, Log* log);
  // Commits what is pending, like Save.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A key stored with another type reads as the default.
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // A set replaces the key's value and its type.
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  // The value with the type it was stored with; nothing for a missing key.
  std::optional<PrefValue> Find(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every pending write now and makes it durable: the game's Save, pause and quit.
  void Save();
  // Called by the frame loop once per frame: commits that frame's writes in one transaction.
  void EndFrame();

  // False for a store that lives in memory only and loses everything at quit.
  bool persistent() const { return backend_ != nullptr; }
  // Writes made but not yet committed (keys, plus one for a DeleteAll).
  size_t pendingCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }

 private:
  void Set(std::string_view key, PrefValue value);
  bool Commit();

  std::unique_ptr<PrefBackend> backend_;
  PrefMap values_;
  Log* log_;
  PrefKeySet dirty_;
  bool clearAll_ = false;
  bool unflushed_ = false;  // committed since the last Flush
  int failedCommits_ = 0;   // in a row; only the first of a run, or a new error, is logged
  std::string lastError_;
};

// Opens the preference database at `databaseFile`, creating it and its folder if missing.
// A file that cannot be read as a preference store is set aside as "<name>.corrupt-<n>" and
// the store starts empty; if no file can be used at all the store lives in memory only.
// Each of these cases writes an engine error to `log`, which must outlive the store.
std::unique_ptr<PrefStore> OpenPrefStore(const std::filesystem::path& databaseFile, Log& log);

// A store with the same behaviour and no disk behind it, for tests.
std::unique_ptr<PrefStore> MakeMemoryPrefStore();

}  // namespace engine
