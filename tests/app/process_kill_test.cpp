// The real program killed (SIGKILL) at random moments while it plays and saves, each run
// starting from the store the last kill left: after every kill the store opens whole, with no
// file set aside, every value reads as the game reads it, and nothing the player had earned by
// the previous kill is gone. A clean run on the store then boots to its first frame.
//
// The delays are drawn from a fixed seed over the length of a clean run of each script,
// measured first, so they cover the boot, the play and the saves at quit on a fast or a
// sanitizer build alike. GRIDBLADE_KILLS sets the number of kills (scripts/kill_soak.sh asks
// for hundreds); the tutorial's chain takes a quarter of them and the home's the rest.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/records/serialization.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/temp_directory.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/prefs/sqlite_db.hpp"
#include "tests/app/run_program.hpp"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultKills = 12;  // each run is several times slower under the sanitizers
#else
constexpr int kDefaultKills = 40;
#endif

int KillCount() {
  const char* asked = std::getenv("GRIDBLADE_KILLS");
  const int kills = asked ? std::atoi(asked) : 0;
  return kills > 0 ? kills : kDefaultKills;
}

std::string Script(const std::string& name) { return std::string(GRIDBLADE_TEST_SCRIPTS_DIR) + "/" + name; }

template <class T>
bool ReadsAsList(const std::string& text) {
  return Serialization<T>::FromJson(text).has_value();
}

template <class TKey, class TValue>
bool ReadsAsDictionary(const std::string& text) {
  std::vector<std::string> repeated;
  return Serialization<TKey, TValue>::FromJson(text, nullptr, &repeated).has_value() && repeated.empty();
}

// The keys the game keeps as JSON texts, each with the form it reads them in.
const std::map<std::string, bool (*)(const std::string&)> kJsonRecords = {
    {"mainSkillList", ReadsAsList<std::string>},
    {"doorOpenList", ReadsAsList<std::string>},
    {"doorKeyList", ReadsAsList<std::string>},
    {"dropedDoorKeyList", ReadsAsList<std::string>},
    {"passStoryList", ReadsAsList<std::string>},
    {"ownSkillLevelDict", ReadsAsDictionary<std::string, int>},
    {"ownArmsLevelDict", ReadsAsDictionary<std::string, int>},
    {"ownHelmetLevelDict", ReadsAsDictionary<std::string, int>},
    {"ownArmorLevelDict", ReadsAsDictionary<std::string, int>},
    {"equipSetDict", ReadsAsDictionary<int, std::string>},
    {"passLevelResultDict", ReadsAsDictionary<int, int>},
};

// Keys the game reads as whole numbers, besides the "Analysis_..." counts.
const std::set<std::string> kIntKeys = {"level",  "curExp",  "mapId",         "gold",         "diamond",
                                        "energy", "killNum", "curGuideState", "lastGridPosX", "lastGridPosY"};

// What the player has earned and these scripts only ever add to: the counters, the skills and
// items owned with their levels, the hero's level and experience, the tutorial step, the
// current floor, the floors cleared and the stories read.
struct Progress {
  std::map<std::string, int> counters;  // the "Analysis_..." counts
  std::map<std::string, int> owned;     // "<dictionary key> <id>" -> level
  std::pair<int, int> hero{1, 0};       // level, experience: a level-up empties the experience
  int guideState = 0;
  int mapId = 0;
  std::set<int> cleared;
  std::set<std::string> stories;
};

int IntOf(const engine::PrefMap& values, const std::string& key, int defaultValue = 0) {
  const auto it = values.find(key);
  const int32_t* value = it == values.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return value ? *value : defaultValue;
}

std::string TextOf(const engine::PrefMap& values, const std::string& key) {
  const auto it = values.find(key);
  const std::string* value = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string();
}

Progress ReadProgress(const engine::PrefMap& values) {
  Progress p;
  p.hero = {IntOf(values, "level", 1), IntOf(values, "curExp")};
  p.guideState = IntOf(values, "curGuideState");
  p.mapId = IntOf(values, "mapId");
  for (const auto& [key, value] : values)
    if (key.starts_with("Analysis_")) p.counters[key] = IntOf(values, key);
  for (const char* key : {"ownSkillLevelDict", "ownArmsLevelDict", "ownHelmetLevelDict", "ownArmorLevelDict"})
    if (auto dict = Serialization<std::string, int>::FromJson(TextOf(values, key)))
      for (const auto& [id, level] : dict->target) p.owned[std::string(key) + " " + id] = level;
  if (auto dict = Serialization<int, int>::FromJson(TextOf(values, "passLevelResultDict")))
    for (const auto& [levelId, grade] : dict->target) p.cleared.insert(levelId);
  if (auto list = Serialization<std::string>::FromJson(TextOf(values, "passStoryList")))
    p.stories.insert(list->target.begin(), list->target.end());
  return p;
}

void ExpectNothingLost(const Progress& before, const Progress& after) {
  for (const auto& [key, count] : before.counters) {
    const auto it = after.counters.find(key);
    EXPECT_TRUE(it != after.counters.end() && it->second >= count) << key << " was " << count;
  }
  for (const auto& [item, level] : before.owned) {
    const auto it = after.owned.find(item);
    EXPECT_TRUE(it != after.owned.end() && it->second >= level) << item << " was owned at level " << level;
  }
  EXPECT_GE(after.hero, before.hero) << "the hero's level and experience went back";
  EXPECT_GE(after.guideState, before.guideState) << "the tutorial went back";
  EXPECT_GE(after.mapId, before.mapId) << "the current floor went back";
  for (int levelId : before.cleared) EXPECT_TRUE(after.cleared.contains(levelId)) << "floor " << levelId;
  for (const std::string& story : before.stories) EXPECT_TRUE(after.stories.contains(story)) << "story " << story;
}

// SQLite's own check of the file exactly as the kill left it (its journal not yet replayed),
// through a connection that changes nothing.
std::string IntegrityOf(const fs::path& file) {
  engine::SqliteDb db;
  if (!db.Open(file, /*readOnly=*/true)) return "cannot open: " + db.error();
  engine::SqliteStatement check = db.Prepare("PRAGMA integrity_check");
  if (!check.valid() || check.Step() != engine::SqliteStep::Row) return "cannot check: " + db.error();
  return std::string(check.ColumnText(0));
}

// What is committed to the store file this moment, read as SQLite holds it: every row with
// the type it was stored with; the keys of rows whose value does not fit their type go to
// `unfit`. Nothing on failure; the file is not changed, so it can be read while the program
// writes it.
engine::PrefMap ReadCommitted(const fs::path& file, std::vector<std::string>* unfit = nullptr) {
  engine::PrefMap values;
  engine::SqliteDb db;
  if (!db.Open(file, /*readOnly=*/true)) return values;
  engine::SqliteStatement rows = db.Prepare("SELECT key, type, value FROM prefs");
  while (rows.valid() && rows.Step() == engine::SqliteStep::Row) {
    std::string key(rows.ColumnText(0));
    const engine::SqliteColumn kind = rows.ColumnType(2);
    std::optional<engine::PrefValue> value;
    switch (static_cast<engine::PrefType>(rows.ColumnInt(1))) {
      case engine::PrefType::Int:
        if (kind == engine::SqliteColumn::Integer) value = static_cast<int32_t>(rows.ColumnInt(2));
        break;
      case engine::PrefType::Float:
        if (kind == engine::SqliteColumn::Real || kind == engine::SqliteColumn::Integer)
          value = static_cast<float>(rows.ColumnDouble(2));
        break;
      case engine::PrefType::String:
        if (kind == engine::SqliteColumn::Text) value = std::string(rows.ColumnText(2));
        break;
    }
    if (value)
      values.emplace(std::move(key), std::move(*value));
    else if (unfit)
      unfit->push_back(std::move(key));
  }
  return values;
}

class ProcessKill : public ::testing::Test {
 protected:
  // A script of tests/app/scripts with the seed it was written for.
  struct Play {
    std::string script;
    int seed;
  };
  // Fills the store file of a chain before its first run.
  using StoreMaker = std::function<void(const fs::path&)>;

  // One run of `script` on the store in `dataDir`, killed after `delay` unless it ended first.
  struct Outcome {
    bool killed = false;
    ProgramRun run;
    engine::PrefMap committedAtKill;  // read from the file just before the kill
  };
  Outcome RunAndKill(const std::string& script, int seed, const fs::path& dataDir, Clock::duration delay) {
    const pid_t pid = SpawnProgram(
        {"--offscreen", (scratch.path() / "out").string(), "--script", script, "--seed", std::to_string(seed)},
        HeadlessEnv(dataDir), scratch.path());
    Outcome outcome;
    if (pid <= 0) return outcome;
    const Clock::time_point due = Clock::now() + delay;
    int status = 0;
    while (Clock::now() < due) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        outcome.run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.run.err = ReadFile(scratch.path() / "program.err");
        return outcome;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    outcome.committedAtKill = ReadCommitted(dataDir / "prefs.sqlite");
    outcome.killed = kill(pid, SIGKILL) == 0;
    outcome.run = WaitProgram(pid, scratch.path());
    return outcome;
  }

  // The length of a clean run of `play` on the store `makeStore` makes, in a folder of its own.
  Clock::duration CleanRunLength(const Play& play, const StoreMaker& makeStore) {
    const fs::path dataDir = scratch.path() / ("measure" + std::to_string(++measures_));
    makeStore(dataDir / "prefs.sqlite");
    const Clock::time_point start = Clock::now();
    const ProgramRun run = RunProgram({"--offscreen", (scratch.path() / "out").string(), "--script",
                                       Script(play.script), "--seed", std::to_string(play.seed)},
                                      HeadlessEnv(dataDir), scratch.path());
    // Ended by itself, its last step reached or not (an expectation written for another purse
    // may fail at the end).
    EXPECT_GE(run.status, 0) << play.script << " on its own store: " << run.err;
    return Clock::now() - start;
  }

  // Checks the store after a run (whose log tells how it found the store the run before
  // left); returns what it holds of the player's progress.
  Progress ExpectWholeStore(const fs::path& dataDir, const ProgramRun& run) {
    const fs::path file = dataDir / "prefs.sqlite";
    if (!fs::exists(file)) {
      // Killed before it created its store: it cannot have saved anything either.
      EXPECT_FALSE(fs::exists(dataDir / "prefs.sqlite-wal"));
      return {};
    }
    EXPECT_EQ(run.err.find("prefs:"), std::string::npos) << "the program found fault with its store:\n" << run.err;
    for (const fs::directory_entry& e : fs::directory_iterator(dataDir))
      EXPECT_EQ(e.path().filename().string().find(".corrupt"), std::string::npos) << "set aside: " << e.path();
    EXPECT_EQ(IntegrityOf(file), "ok");

    std::vector<std::string> unfit;
    const engine::PrefMap committed = ReadCommitted(file, &unfit);
    EXPECT_TRUE(unfit.empty()) << "a stored entry whose value does not fit its type: " << unfit.front();
    // The game's store reads a copy: closing it would replay the journal into the file, and
    // the next run of the program is to find the store as the kill left it.
    const fs::path copy = scratch.path() / ("copy" + std::to_string(++copies_)) / "prefs.sqlite";
    fs::create_directories(copy.parent_path());
    for (const char* suffix : {"", "-wal"}) {
      const fs::path from = file.string() + suffix;
      if (fs::exists(from)) fs::copy_file(from, copy.string() + suffix);
    }
    engine::Log log;
    engine::LogCapture capture(log);
    const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(copy, log);
    for (const engine::LogLine& line : capture.lines()) ADD_FAILURE() << "opening the store: " << line.text;
    EXPECT_TRUE(store->persistent());

    for (const auto& [key, value] : committed) {
      SCOPED_TRACE(key);
      EXPECT_EQ(store->Find(key), value) << "the game's store reads it otherwise";
      const std::string* text = std::get_if<std::string>(&value);
      if (const auto record = kJsonRecords.find(key); record != kJsonRecords.end()) {
        if (!text) {
          ADD_FAILURE() << "a JSON record stored as a number";
        } else if (!text->empty()) {
          EXPECT_TRUE(record->second(*text)) << *text;
        }
      } else if (text && !text->empty() && (text->front() == '{' || text->front() == '[')) {
        EXPECT_TRUE(nlohmann::json::accept(*text)) << *text;
      }
      if (kIntKeys.contains(key) || key.starts_with("Analysis_")) {
        EXPECT_EQ(engine::TypeOf(value), engine::PrefType::Int) << "a number the game reads as a whole one";
      }
    }
    return ReadProgress(committed);
  }

  // Kills the program `kills` times, each run on the store the last one left, the plays taken
  // in turn; then boots it clean on that store. `newSeedEachRun`: each run its own seed, so
  // the draws differ from run to run; otherwise each play keeps the seed it was written for.
  void KillChain(const std::string& chain, const std::vector<Play>& plays, int kills, const StoreMaker& makeStore,
                 bool newSeedEachRun) {
    std::vector<Clock::duration> lengths;
    for (const Play& play : plays) lengths.push_back(CleanRunLength(play, makeStore));
    ASSERT_FALSE(HasFailure());

    const fs::path dataDir = scratch.path() / chain;
    makeStore(dataDir / "prefs.sqlite");
    Progress last = ReadProgress(ReadCommitted(dataDir / "prefs.sqlite"));
    // Every fourth delay falls in the first tenth of the run (the boot, the store's opening,
    // the first scene); the rest anywhere up to just past its end (the saves at quit). A run
    // that ends by itself before its kill (a script that lost track of a store further on
    // ends early) gives its script's length for the next delays.
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> early(0.0, 0.1), anywhere(0.0, 1.05);
    int killedMidRun = 0;
    for (int k = 0; k < kills; ++k) {
      const size_t which = static_cast<size_t>(k) % plays.size();
      const Play& play = plays[which];
      const double fraction = k % 4 == 3 ? early(random) : anywhere(random);
      const auto delay = std::chrono::duration_cast<Clock::duration>(lengths[which] * fraction);
      const Clock::time_point start = Clock::now();
      const Outcome outcome = RunAndKill(Script(play.script), newSeedEachRun ? k + 1 : play.seed, dataDir, delay);
      if (outcome.killed)
        ++killedMidRun;
      else
        lengths[which] = Clock::now() - start;
      const Progress now = ExpectWholeStore(dataDir, outcome.run);
      {
        SCOPED_TRACE("since the last run");
        ExpectNothingLost(last, now);
      }
      {
        SCOPED_TRACE("since the last commit before the kill");
        ExpectNothingLost(ReadProgress(outcome.committedAtKill), now);
      }
      std::printf("%s kill %d/%d: %s after %.3f s: %s; the store is whole (hero level %d, %zu owned, %zu counts)\n",
                  chain.c_str(), k + 1, kills, play.script.c_str(), std::chrono::duration<double>(delay).count(),
                  outcome.killed ? "killed" : ("ended first with status " + std::to_string(outcome.run.status)).c_str(),
                  now.hero.first, now.owned.size(), now.counters.size());
      if (HasFailure()) {
        ADD_FAILURE() << chain << ": the store was broken or lost progress at kill " << k + 1 << " (" << play.script
                      << " after " << std::chrono::duration<double>(delay).count() << " s)";
        return;
      }
      last = now;
    }
    std::printf("%s: %d kills, %d of them mid-run; the store was whole after each\n", chain.c_str(), kills,
                killedMidRun);
    EXPECT_GE(killedMidRun, kills / 3) << "too few kills landed while the program ran";

    const fs::path firstFrame = scratch.path() / "first_frame.txt";
    std::ofstream(firstFrame) << "wait 1\nshot first\nquit\n";
    const ProgramRun clean =
        RunProgram({"--offscreen", (scratch.path() / "clean").string(), "--script", firstFrame.string()},
                   HeadlessEnv(dataDir), scratch.path());
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_TRUE(fs::exists(scratch.path() / "clean" / "first.png"));
    ExpectNothingLost(last, ExpectWholeStore(dataDir, clean));
  }

  engine::TempDirectory scratch{"gridblade-kill"};

 private:
  int measures_ = 0, copies_ = 0;
};

TEST_F(ProcessKill, ANewPlayerKilledThroughoutTheTutorialKeepsAWholeStore) {
  // A kill after the tutorial's first story leaves a store the script no longer fits: the
  // later runs boot, load the level and save their way up to where the script loses track.
  KillChain(
      "tutorial", {{"tutorial_walkthrough.txt", 5}}, std::max(1, KillCount() / 4), [](const fs::path&) {},
      /*newSeedEachRun=*/false);
}

TEST_F(ProcessKill, APlayerKilledThroughoutHomeDrawsPurchasesAndUpgradesKeepsAWholeStoreAndItsGains) {
  // Past the tutorial, with a purse no number of draws, purchases and level-ups here empties,
  // a second skill and a second helmet for the upgrade screens.
  const auto makeStore = [](const fs::path& file) {
    engine::Log log;
    const std::unique_ptr<engine::PrefStore> store = engine::OpenPrefStore(file, log);
    for (const auto& [key, value] : {std::pair{"curGuideState", 12},
                                     {"mapId", 10001},
                                     {"gold", 1'000'000},
                                     {"diamond", 1'000'000},
                                     {"energy", 30}})
      store->SetInt(key, value);
    store->SetString("ownSkillLevelDict",
                     R"({"keys":["1001","1002","1003","1004","1011","1021"],"values":[1,1,1,1,1,1]})");
    store->SetString("ownHelmetLevelDict", R"({"keys":["1001","1003"],"values":[1,1]})");
  };
  KillChain("home", {{"home_gacha_shop.txt", 4}, {"home_screens.txt", 4}, {"home_start.txt", 4}},
            std::max(1, KillCount() - KillCount() / 4), makeStore, /*newSeedEachRun=*/true);
}

}  // namespace
}  // namespace app_test
