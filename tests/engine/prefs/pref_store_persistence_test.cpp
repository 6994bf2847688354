// What reaches the database file, and when.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/prefs/pref_store.hpp"
#include "engine/prefs/sqlite_db.hpp"
#include "tests/engine/prefs/pref_test_files.hpp"

namespace engine {
namespace {

// Every test gets its own folder, file and log. The order of the members matters: file_ is built
// from folder_ and capture_ listens to log_, so each must come after the one it uses. Stores
// opened inside a test are locals and close before the folder goes away.
class PrefStorePersistenceTest : public ::testing::Test {
 protected:
  // Makes a new store on the same file at each call, so a test can close and reopen, or hold two
  // at once to compare what one wrote with what the other sees.
  std::unique_ptr<PrefStore> Open() { return OpenPrefStore(file_, log_); }

  test::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "prefs.db";
  Log log_;
  LogCapture capture_{log_};
};

// About 36,000 bytes of JSON, far more than one database page. The last comma is overwritten by
// the brace that closes the inner object.
std::string LongJson() {
  std::string json = "{\"ownArmsLevelDict\":{";
  for (int i = 0; i < 3000; ++i) json += "\"arm" + std::to_string(i) + "\":" + std::to_string(i % 17) + ",";
  json.back() = '}';
  return json + "}";
}

TEST_F(PrefStorePersistenceTest, EveryTypeSurvivesCloseAndReopen) {
  // Values that a detour through decimal text or a plain comparison could spoil: a negative zero,
  // both infinities, a NaN, the smallest denormal and the largest float.
  const float kFloats[] = {0.1f, -0.0f, std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()};
  // The explicit length of 10 keeps the bytes after the NUL; without it the string would end at
  // "nul". The quotes and the SQL text must come back as plain data.
  const std::string kStrings[] = {"", "金币 ⚔ ok", LongJson(), std::string("nul\0inside", 10),
                                  "it's \"quoted\"; DROP TABLE prefs; --"};
  const std::string kOddKey = "key with 'quotes', spaces and 中文";
  {
    auto store = Open();
    store->SetInt("min", std::numeric_limits<int32_t>::min());
    store->SetInt("max", std::numeric_limits<int32_t>::max());
    store->SetInt("zero", 0);
    for (size_t i = 0; i < std::size(kFloats); ++i) store->SetFloat("f" + std::to_string(i), kFloats[i]);
    for (size_t i = 0; i < std::size(kStrings); ++i) store->SetString("s" + std::to_string(i), kStrings[i]);
    store->SetInt(kOddKey, 42);
    store->EndFrame();
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
  // The default of 5 tells a stored zero from a missing key.
  EXPECT_EQ(store->GetInt("zero", 5), 0);
  for (size_t i = 0; i < std::size(kFloats); ++i) {
    SCOPED_TRACE(i);
    // The default 1.0f is not among the values, so a lost key cannot pass for a stored one.
    const float read = store->GetFloat("f" + std::to_string(i), 1.0f);
    // A NaN equals nothing, itself included, so it is only checked for being one. The others are
    // compared by their bits, since -0.0f == 0.0f would hide a lost sign.
    if (std::isnan(kFloats[i])) EXPECT_TRUE(std::isnan(read));
    else EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(kFloats[i]));
  }
  for (size_t i = 0; i < std::size(kStrings); ++i)
    EXPECT_EQ(store->GetString("s" + std::to_string(i), "missing"), kStrings[i]) << i;
  EXPECT_EQ(store->GetInt(kOddKey), 42);
  EXPECT_TRUE(capture_.lines().empty());
}

TEST_F(PrefStorePersistenceTest, TypeOfEachKeySurvivesReopen) {
  {
    // The first three keys hold a 7 of different types, so the reads below depend on the stored
    // type and not on the value.
    auto store = Open();
    store->SetInt("gold", 7);
    store->SetFloat("volume", 7.0f);
    store->SetString("curGuideState", "7");
    store->SetString("retyped", "was a string");
    store->EndFrame();
    // Changes the type of a key already on disk: the new row has to replace the string, not stand
    // beside it.
    store->SetInt("retyped", 3);
    store->EndFrame();
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("gold"), 7);
  // A read of the wrong type gives the caller's default and converts nothing: gold holds the
  // integer 7, yet GetFloat answers -1.
  EXPECT_EQ(store->GetFloat("gold", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("gold", "x"), "x");
  EXPECT_EQ(store->GetInt("volume", -1), -1);
  EXPECT_EQ(store->GetFloat("volume"), 7.0f);
  EXPECT_EQ(store->GetInt("curGuideState", -1), -1);
  EXPECT_EQ(store->GetString("curGuideState"), "7");
  EXPECT_EQ(store->GetInt("retyped"), 3);
  EXPECT_EQ(store->GetString("retyped", "x"), "x");
}

TEST_F(PrefStorePersistenceTest, DeletesSurviveReopen) {
  {
    auto store = Open();
    store->SetInt("gold", 1);
    store->SetInt("gem", 2);
    store->SetInt("level", 3);
    store->EndFrame();
    // Deleted one frame after it was committed, so a row already in the file has to go.
    store->DeleteKey("gem");
    store->EndFrame();
  }
  {
    auto store = Open();
    EXPECT_TRUE(store->HasKey("gold"));
    EXPECT_FALSE(store->HasKey("gem"));
    EXPECT_TRUE(store->HasKey("level"));
    store->DeleteAll();
    // Written after DeleteAll in the same frame: the commit must keep that order, or the wipe
    // would take this key too.
    store->SetInt("afterReset", 1);
    store->EndFrame();
  }
  {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("gold"));
    EXPECT_FALSE(store->HasKey("level"));
    EXPECT_EQ(store->GetInt("afterReset"), 1);
    // A frame that holds nothing but the wipe must be committed as well.
    store->DeleteAll();
    store->EndFrame();
  }
  EXPECT_FALSE(Open()->HasKey("afterReset"));
}

TEST_F(PrefStorePersistenceTest, WritesReachTheFileOnlyAtEndFrame) {
  auto writer = Open();
  writer->SetInt("kept", 1);
  writer->EndFrame();
  writer->SetInt("gold", 500);
  writer->DeleteKey("kept");
  // A set and a delete count as one pending write each.
  EXPECT_EQ(writer->pendingCount(), 2u);
  {
    // A second store on the same file sees the last committed frame: kept is still there and gold
    // is not.
    auto reader = Open();
    EXPECT_FALSE(reader->HasKey("gold"));
    EXPECT_EQ(reader->GetInt("kept"), 1);
  }
  writer->EndFrame();
  auto reader = Open();
  EXPECT_EQ(reader->GetInt("gold"), 500);
  EXPECT_FALSE(reader->HasKey("kept"));
}

// The child commits frame 1, writes frame 2 without EndFrame, and dies without running any
// destructor: only frame 1 may be on disk.
TEST_F(PrefStorePersistenceTest, CrashBeforeEndFrameLosesOnlyThatFrame) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log quiet;
    // Drops the log lines of the child, which works on its own Log.
    quiet.SetSink([](const LogLine&) {});
    auto store = OpenPrefStore(file_, quiet);
    store->SetInt("frame", 1);
    store->SetString("curGuideState", "frame 1");
    store->SetInt("onlyInFrame1", 1);
    store->EndFrame();
    store->SetInt("frame", 2);
    store->SetString("curGuideState", "frame 2");
    store->DeleteKey("onlyInFrame1");
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Rules out a child that was killed by a signal before it got to its _exit.
  ASSERT_TRUE(WIFEXITED(status));
  auto store = Open();
  EXPECT_EQ(store->GetInt("frame"), 1);
  EXPECT_EQ(store->GetString("curGuideState"), "frame 1");
  EXPECT_TRUE(store->HasKey("onlyInFrame1"));
  // Reopening after such a death is ordinary, so nothing is logged.
  EXPECT_TRUE(capture_.lines().empty());
}

// Where the file system refuses WAL, a crash mid-commit leaves a hot rollback journal and a
// half-written file: opening must let SQLite roll it back, not give up on the file.
TEST_F(PrefStorePersistenceTest, HotRollbackJournalLeftByACrashIsRolledBack) {
  // Fifty values of 500 bytes make 25,000 bytes, so the update below touches far more than the
  // single page its cache may hold.
  const std::string value(500, 'a');
  {
    auto store = Open();
    for (int i = 0; i < 50; ++i) store->SetString("key" + std::to_string(i), value);
  }
  {
    SqliteDb db;
    ASSERT_TRUE(db.Open(file_));
    // Takes the file out of WAL mode, so that the child's transaction uses a rollback journal.
    ASSERT_TRUE(db.Exec("PRAGMA journal_mode = DELETE"));
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A one-page cache spills the update into the file before any commit.
    SqliteDb db;
    // Leaving through _exit skips the destructor of db; closing it would roll the update back and
    // remove the journal. The exit code tells the parent whether the setup worked.
    _exit(db.Open(file_) && db.Exec("PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = 'torn'") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Proves that there is a journal to replay. Without it the checks below could pass on a file
  // that was never torn.
  ASSERT_TRUE(std::filesystem::exists(folder_ / "prefs.db-journal"));

  auto store = Open();
  EXPECT_TRUE(store->persistent());
  // The first and last keys written both hold their old value again, so no 'torn' was kept in
  // either.
  EXPECT_EQ(store->GetString("key0"), value);
  EXPECT_EQ(store->GetString("key49"), value);
  EXPECT_TRUE(capture_.lines().empty()) << capture_.lines().front().text;
}

TEST_F(PrefStorePersistenceTest, ClosingTheStoreCommitsWhatIsPending) {
  // The temporary store dies at the end of the statement with no EndFrame called, so its
  // destructor does the commit.
  Open()->SetInt("gold", 9);
  EXPECT_EQ(Open()->GetInt("gold"), 9);
}

// Save checkpoints the journal: the main file alone, without its -wal, holds the data.
TEST_F(PrefStorePersistenceTest, SaveWritesThroughToTheMainFile) {
  auto store = Open();
  store->SetString("ownArmsLevelDict", LongJson());
  store->Save();
  const auto copy = folder_ / "copy.db";
  // Copied while the store is still open, so what the copy holds got there through Save and not
  // through closing.
  std::filesystem::copy_file(file_, copy);
  Log copyLog;
  LogCapture copyCapture(copyLog);
  EXPECT_EQ(OpenPrefStore(copy, copyLog)->GetString("ownArmsLevelDict"), LongJson());
  EXPECT_TRUE(copyCapture.lines().empty());
}

TEST_F(PrefStorePersistenceTest, CreatesTheFolderIfMissing) {
  // Two levels are missing, so the parents have to be created as well.
  const auto nested = folder_ / "a" / "b" / "prefs.db";
  {
    auto store = OpenPrefStore(nested, log_);
    EXPECT_TRUE(store->persistent());
    store->SetInt("gold", 3);
  }
  EXPECT_EQ(OpenPrefStore(nested, log_)->GetInt("gold"), 3);
  EXPECT_TRUE(capture_.lines().empty());
}

// Counts the lines, where Contains would just say that one exists; the tests need this to show
// that a repeated failure is logged once. Lines below or above Error level do not count.
int CountErrors(const LogCapture& capture, std::string_view fragment) {
  int n = 0;
  for (const auto& line : capture.lines())
    if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

// Another connection holds the write lock, as a full disk or a backup tool would stop
// commits: the writes are logged once, kept, and committed once the file is free again.
TEST_F(PrefStorePersistenceTest, FailedCommitIsLoggedAndRetriedNextFrame) {
  auto store = Open();
  store->SetInt("gold", 1);
  store->EndFrame();

  SqliteDb blocker;
  ASSERT_TRUE(blocker.Open(file_));
  // Takes the write lock at once and leaves reading possible, so just the commits of the store
  // fail.
  ASSERT_TRUE(blocker.Exec("BEGIN IMMEDIATE"));
  store->SetInt("gold", 2);
  store->SetString("curGuideState", "shop");
  store->EndFrame();
  EXPECT_EQ(CountErrors(capture_, "could not commit 2 preference writes"), 1);
  // The failed frame stays queued: gold and curGuideState.
  EXPECT_EQ(store->pendingCount(), 2u);
  store->SetInt("gem", 5);
  store->EndFrame();
  // The third failed attempt, after two EndFrame calls. The message about the later commit counts
  // all three.
  store->Save();
  EXPECT_EQ(CountErrors(capture_, "could not commit"), 1) << "a run of the same failure is logged once";
  EXPECT_EQ(store->pendingCount(), 3u);
  // Reads answer from the uncommitted writes, so the game does not notice the failure.
  EXPECT_EQ(store->GetInt("gold"), 2);
  ASSERT_TRUE(blocker.Exec("ROLLBACK"));

  store->EndFrame();
  EXPECT_EQ(store->pendingCount(), 0u);
  EXPECT_TRUE(capture_.Contains("committed after 3 failed attempts"));
  blocker.Close();
  // Closed before reopening, so the values below come from the file.
  store.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("gold"), 2);
  EXPECT_EQ(reopened->GetString("curGuideState"), "shop");
  EXPECT_EQ(reopened->GetInt("gem"), 5);
}

// Another connection holding the whole file (as one replaying the journal of a killed game
// does) while the game starts: a lock that passes is waited out, so the session is saved; only
// one that stays leaves the store in memory, with the reason logged.
TEST_F(PrefStorePersistenceTest, AFileBusyAtOpeningIsWaitedForWhileTheLockPasses) {
  struct Case {
    const char* name;
    bool released;  // the blocker lets go a moment after the store starts opening
  };
  for (const Case& c : {Case{"a passing lock", true}, Case{"a lock held throughout", false}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_.path());
    // The store closes at the end of the statement, which leaves 5 in the file for both outcomes
    // to be measured against.
    Open()->SetInt("gold", 5);
    capture_.Clear();

    SqliteDb blocker;
    ASSERT_TRUE(blocker.Open(file_));
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read. The exclusive locking mode
    // shuts them out too, so that opening itself is blocked.
    ASSERT_TRUE(blocker.Exec("PRAGMA locking_mode = EXCLUSIVE"));
    ASSERT_TRUE(blocker.Exec("BEGIN EXCLUSIVE"));
    std::thread release;
    if (c.released)
      release = std::thread([&blocker] {
        // Long enough for Open to meet the lock first, so the store has to wait and not fail at
        // the first refusal.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        blocker.Close();
      });
    std::unique_ptr<PrefStore> store = Open();
    // Joined before blocker is touched again, since the thread closes the same object.
    if (release.joinable()) release.join();
    // In the case of the held lock this is where it ends, after the store has already settled for
    // memory.
    blocker.Close();

    if (c.released) {
      EXPECT_TRUE(store->persistent());
      EXPECT_EQ(store->GetInt("gold"), 5);
      EXPECT_TRUE(capture_.lines().empty()) << capture_.lines().front().text;
      store->SetInt("gold", 6);
      store.reset();
      EXPECT_EQ(Open()->GetInt("gold"), 6) << "the session's writes reach the file";
    } else {
      EXPECT_FALSE(store->persistent());
      EXPECT_TRUE(capture_.Contains("database is locked")) << "the reason is logged";
      EXPECT_TRUE(capture_.Contains("kept in memory only"));
      // Closing a store that lives in memory writes nothing, even now that the file is free.
      store.reset();
      EXPECT_EQ(Open()->GetInt("gold"), 5) << "the file is left as it was";
    }
  }
}

TEST_F(PrefStorePersistenceTest, WritesThatCannotBeSavedAtCloseAreReported) {
  auto store = Open();
  SqliteDb blocker;
  ASSERT_TRUE(blocker.Open(file_));
  ASSERT_TRUE(blocker.Exec("BEGIN IMMEDIATE"));
  store->SetInt("gold", 2);
  // The last chance to commit meets the lock, so the destructor reports how many writes are
  // dropped.
  store.reset();
  EXPECT_TRUE(capture_.Contains("1 preference writes could not be saved before closing and are lost"));
}

}  // namespace
}  // namespace engine
