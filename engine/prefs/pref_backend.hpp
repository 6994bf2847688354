#pragma once
// Where a PrefStore commits its writes. The store keeps every value in memory and serves all
// reads from there; a backend only ever sees batches of writes.
#include <string>

#include "engine/prefs/pref_value.hpp"

namespace engine {

// The writes not yet committed, as a difference from what the backend holds: after wiping
// everything (if clearAll), each dirty key takes its value from `values`, or is deleted when
// `values` no longer has it.
struct PrefBatch {
  bool clearAll = false;
  const PrefKeySet& dirty;
  const PrefMap& values;
};

struct PrefCommitResult {
  bool ok = true;
  std::string error;  // what went wrong, for the log, when !ok
};

class PrefBackend {
 public:
  virtual ~PrefBackend() = default;

  // Applies the whole batch or nothing of it.
  virtual PrefCommitResult Commit(const PrefBatch& batch) = 0;
  // Makes what was committed so far durable against power loss, not only against a crash
  // of the game. Costlier than Commit; run at Save, pause and quit.
  virtual PrefCommitResult Flush() = 0;
};

}  // namespace engine
