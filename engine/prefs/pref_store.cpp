/*
 * Keeps the values in a map and notes which keys differ from the backend. Setters and deletes
 * change the map and mark the key; Commit sends the marked keys as one batch and clears the marks
 * only if that succeeds. EndFrame just commits, while Save also flushes, and the destructor goes
 * through Save.
 */
#include "engine/prefs/pref_store.hpp"

namespace engine {

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend, PrefMap values, Log* log)
    : backend_(std::move(backend)), values_(std::move(values)), log_(log) {}

PrefStore::~PrefStore() {
  Save();
  if (pendingCount() > 0 && log_)
    log_->EngineError("prefs: " + std::to_string(pendingCount()) +
                      " preference writes could not be saved before closing and are lost");
}

int32_t PrefStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if gives null for another type, so nothing is converted: an int 3 read through GetFloat
  // returns the default.
  const auto* value = std::get_if<int32_t>(&it->second);
  return value ? *value : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int32_t value) { Set(key, PrefValue(value)); }

void PrefStore::SetFloat(std::string_view key, float value) { Set(key, PrefValue(value)); }

void PrefStore::SetString(std::string_view key, std::string_view value) {
  Set(key, PrefValue(std::string(value)));
}

void PrefStore::Set(std::string_view key, PrefValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
    // Marked even if the value is the same as before. Setting one key ten times in a frame leaves
    // one pending write.
    dirty_.emplace(it->first);
  } else {
    dirty_.emplace(values_.emplace(std::string(key), std::move(value)).first->first);
  }
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefValue> PrefStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void PrefStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  // Marked before the erase, because it->first lives in the entry being erased. The commit then
  // finds the key dirty but absent from values_ and deletes it.
  dirty_.emplace(it->first);
  values_.erase(it);
}

void PrefStore::DeleteAll() {
  values_.clear();
  // The wipe covers earlier writes, so their marks can go. Sets made afterwards are marked anew
  // and applied after the wipe: DeleteAll and then two new keys make pendingCount 3.
  dirty_.clear();
  clearAll_ = true;
}

void PrefStore::EndFrame() { Commit(); }

void PrefStore::Save() {
  // unflushed_ becomes true only after a commit to a real backend, so a memory store returns here
  // and never reaches the null backend_.
  if (!Commit() || !unflushed_) return;
  const PrefCommitResult result = backend_->Flush();
  if (!result.ok) {
    // The commit itself went through; only its durability against power loss is in doubt.
    if (log_) log_->EngineWarning("prefs: saved, but could not flush the journal to disk: " + result.error);
    // unflushed_ stays true, so the next Save tries the flush again even with no new writes.
    return;
  }
  unflushed_ = false;
}

bool PrefStore::Commit() {
  if (pendingCount() == 0) return true;
  if (backend_) {
    const PrefCommitResult result = backend_->Commit(PrefBatch{clearAll_, dirty_, values_});
    if (!result.ok) {
      // EndFrame retries every frame, so a lasting failure would fill the log if repeats of the
      // same error were not left out.
      if (log_ && (failedCommits_ == 0 || result.error != lastError_))
        log_->EngineError("prefs: could not commit " + std::to_string(pendingCount()) +
                          " preference writes: " + result.error + "; keeping them to retry");
      ++failedCommits_;
      lastError_ = result.error;
      return false;
    }
    if (failedCommits_ > 0 && log_)
      log_->EngineWarning("prefs: preference writes committed after " + std::to_string(failedCommits_) +
                          " failed attempts");
    failedCommits_ = 0;
    lastError_.clear();
    unflushed_ = true;
  }
  // Also reached without a backend, where values_ is the sole copy and there is nothing to write.
  dirty_.clear();
  clearAll_ = false;
  return true;
}

std::unique_ptr<PrefStore> MakeMemoryPrefStore() {
  return std::make_unique<PrefStore>(nullptr, PrefMap{}, nullptr);
}

}  // namespace engine
