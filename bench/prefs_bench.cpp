// The cost of committing one frame of preference writes, beside its floor: a bare SQLite
// transaction of the same writes on the same settings (WAL, synchronous=NORMAL). The FULL
// variant shows what a sync on every commit would cost a frame instead.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/pref_store.hpp"

namespace {

// Gives each benchmark run a database directory of its own, created in the constructor and deleted
// with its contents in the destructor. Declare it before whatever opens file(): locals are
// destroyed in reverse order, so the database is closed before its directory goes.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridblade-prefs-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's writable buffer, and
    // afterwards pattern holds the real name.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path file() const { return path_ / "prefs.db"; }

 private:
  std::filesystem::path path_;
};

std::string LongJson() {
  std::string json = "{";
  for (int i = 0; i < 1500; ++i) json += "\"arm" + std::to_string(i) + "\":" + std::to_string(i % 9) + ",";
  // Overwrites the trailing comma, giving {"arm0":0,"arm1":1, and so on up to "arm1499":5}.
  json.back() = '}';
  return json;  // about 16 KB
}

constexpr int kStoredKeys = 200;  // what a played-in save holds besides the frame's keys

// A frame of the game: a handful of small writes, and with `json` one long JSON value too.
void WriteFrame(engine::PrefStore& store, int frame, const std::string* json) {
  store.SetInt("gold", frame);
  // Integer division holds the value for three frames: frames 3, 4 and 5 all write 1. Gold, by
  // contrast, is new in every frame.
  store.SetInt("gem", frame / 3);
  store.SetInt("curGuideState", frame % 12);
  store.SetFloat("musicVolume", 0.5f + static_cast<float>(frame % 10) * 0.01f);
  store.SetString("lastLevel", "level_" + std::to_string(frame % 40));
  store.SetString("dailyTask", "{\"done\":" + std::to_string(frame % 5) + "}");
  // The frame number at the end makes the long value differ from the previous frame's.
  if (json) store.SetString("ownArmsLevelDict", *json + std::to_string(frame));
}

// Shared body of the three store benchmarks: withJson adds the long value to each frame, and save
// picks Save over EndFrame as the commit being timed.
void PrefStoreCommit(benchmark::State& state, bool withJson, bool save) {
  BenchFolder folder;
  engine::Log log;
  auto store = engine::OpenPrefStore(folder.file(), log);
  for (int i = 0; i < kStoredKeys; ++i) store->SetString("stored" + std::to_string(i), std::string(60, 'x'));
  // Commits the 200 filler keys before the loop, so the first timed frame doesn't carry them.
  store->Save();
  const std::string json = LongJson();
  int frame = 0;
  for (auto _ : state) {
    WriteFrame(*store, ++frame, withJson ? &json : nullptr);
    if (save) store->Save();
    else store->EndFrame();
  }
  if (!store->persistent()) state.SkipWithError("the store fell back to memory");
}

void BM_PrefStoreEndFrame(benchmark::State& state) { PrefStoreCommit(state, false, false); }
void BM_PrefStoreEndFrameLongJson(benchmark::State& state) { PrefStoreCommit(state, true, false); }
void BM_PrefStoreSave(benchmark::State& state) { PrefStoreCommit(state, false, true); }

// The floor: the same rows written through one prepared statement in one bare transaction.
void BareSqliteCommit(benchmark::State& state, bool withJson, const char* synchronous) {
  BenchFolder folder;
  sqlite3* db = nullptr;
  sqlite3_open(folder.file().c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, synchronous, nullptr, nullptr, nullptr);
  // The value column has no declared type, so SQLite keeps integers, doubles and text as they are
  // bound.
  sqlite3_exec(db, "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &upsert, nullptr);
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  // SQLITE_STATIC means SQLite keeps only the pointer. That holds because the step runs inside
  // this call, while the caller's temporary strings are still alive, and all three parameters are
  // bound again before the next step.
  auto put = [&](const std::string& key, int type, auto bindValue) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, type);
    bindValue();
    sqlite3_step(upsert);
    sqlite3_reset(upsert);
  };
  auto putInt = [&](const std::string& key, int value) { put(key, 0, [&] { sqlite3_bind_int(upsert, 3, value); }); };
  auto putText = [&](const std::string& key, const std::string& value) {
    put(key, 2, [&] { sqlite3_bind_text(upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC); });
  };
  // One explicit transaction for the filler rows; without it each insert would commit by itself.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (int i = 0; i < kStoredKeys; ++i) putText("stored" + std::to_string(i), std::string(60, 'x'));
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // Copies the filler rows from the WAL into the database file before timing starts.
  sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);

  const std::string json = LongJson();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // IMMEDIATE takes the write lock here instead of at the first insert. The reset lets the same
    // statement run again next frame.
    sqlite3_step(begin);
    sqlite3_reset(begin);
    // In key order, as the store writes them.
    putInt("curGuideState", frame % 12);
    putText("dailyTask", "{\"done\":" + std::to_string(frame % 5) + "}");
    putInt("gem", frame / 3);
    putInt("gold", frame);
    putText("lastLevel", "level_" + std::to_string(frame % 40));
    put("musicVolume", 1, [&] { sqlite3_bind_double(upsert, 3, 0.5 + (frame % 10) * 0.01); });
    if (withJson) putText("ownArmsLevelDict", json + std::to_string(frame));
    // With synchronous = FULL this step includes the sync of the WAL; with NORMAL a commit does
    // without it.
    if (sqlite3_step(commit) != SQLITE_DONE) state.SkipWithError("commit failed");
    sqlite3_reset(commit);
  }
  // Statements go first, since sqlite3_close refuses with SQLITE_BUSY while any is unfinalized.
  sqlite3_finalize(commit);
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

void BM_BareSqliteTransaction(benchmark::State& state) {
  state.SetLabel("floor of BM_PrefStoreEndFrame");
  BareSqliteCommit(state, false, "PRAGMA synchronous = NORMAL");
}
void BM_BareSqliteTransactionLongJson(benchmark::State& state) {
  state.SetLabel("floor of BM_PrefStoreEndFrameLongJson");
  BareSqliteCommit(state, true, "PRAGMA synchronous = NORMAL");
}
void BM_BareSqliteTransactionFullSync(benchmark::State& state) {
  state.SetLabel("the same with an fsync per commit (synchronous=FULL)");
  BareSqliteCommit(state, false, "PRAGMA synchronous = FULL");
}

}  // namespace

// Registration order is run order, so each EndFrame result prints directly above its floor.
BENCHMARK(BM_PrefStoreEndFrame);
BENCHMARK(BM_BareSqliteTransaction);
BENCHMARK(BM_PrefStoreEndFrameLongJson);
BENCHMARK(BM_BareSqliteTransactionLongJson);
BENCHMARK(BM_BareSqliteTransactionFullSync);
BENCHMARK(BM_PrefStoreSave);
