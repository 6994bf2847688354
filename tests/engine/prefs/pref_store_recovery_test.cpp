// A preference file that cannot be used is set aside, never deleted, and the game starts
// fresh; with no usable folder at all the store lives in memory.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/prefs/pref_store.hpp"
#include "engine/prefs/sqlite_db.hpp"
#include "tests/engine/prefs/pref_test_files.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The members are public because the makers in the table of bad files receive the fixture and use
// its file and WriteRealStore. As file_ needs folder_ and capture_ needs log_, the order of the
// fields has to stay.
class PrefStoreRecoveryTest : public ::testing::Test {
 public:
  std::unique_ptr<PrefStore> Open() { return OpenPrefStore(file_, log_); }

  // A real store with enough data to span many pages, closed and checkpointed.
  void WriteRealStore() {
    auto store = Open();
    // 300 values of 300 bytes, 90,000 in all, with the letter changing from row to row.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
    store->Save();
  }

  // Opens the store expecting it to set the file aside; checks it starts empty and works.
  void ExpectSetAsideAndFresh(const std::string& original, const fs::path& setAside) {
    // Drops what the setup logged, so that the count below covers the opening alone.
    capture_.Clear();
    {
      auto store = Open();
      ASSERT_TRUE(store->persistent());
      // WriteRealStore saves key0, so its absence shows that the old file is not the one in use.
      EXPECT_FALSE(store->HasKey("key0"));
      store->SetInt("gold", 77);
      store->EndFrame();
    }
    // Counted after the store has closed, so a complaint at the commit or on closing would show up
    // too.
    ASSERT_EQ(capture_.lines().size(), 1u);
    const LogLine& line = capture_.lines()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_EQ(line.source, LogSource::Engine);
    EXPECT_NE(line.text.find("\"" + file_.string() + "\" cannot be used"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("moved it to \"" + setAside.string() + "\""), std::string::npos) << line.text;
    // Compared whole, not printed: the bytes can be megabytes of binary.
    EXPECT_TRUE(test::ReadFile(setAside) == original) << "the set-aside file must keep the original bytes";
    // Opened once more to show that the replacement is a working file on disk.
    EXPECT_EQ(Open()->GetInt("gold"), 77);
  }

  test::TempFolder folder_;
  fs::path file_ = folder_ / "prefs.db";
  Log log_;
  LogCapture capture_{log_};
};

// Each case leaves a bad file at file_ and names what the log line should say about it.
struct BadFile {
  const char* name;
  // Gets the fixture for cases that begin with a real store, and the path for those that write the
  // file themselves.
  std::function<void(PrefStoreRecoveryTest&, const fs::path&)> make;
  // A fragment that the one log line must contain.
  const char* reason;
};

TEST_F(PrefStoreRecoveryTest, BadFilesAreSetAsideAndTheStoreStartsEmpty) {
  const BadFile cases[] = {
      {"garbage bytes",
       [](PrefStoreRecoveryTest&, const fs::path& file) {
         std::string bytes;
         // A fixed pattern of byte values from 0 to 250, the same at each run. It starts with 7,
         // so the file lacks the header text of an SQLite database.
         for (int i = 0; i < 9000; ++i) bytes += static_cast<char>((i * 131 + 7) % 251);
         test::WriteFile(file, bytes);
       },
       "not a database"},
      {"a text file", [](PrefStoreRecoveryTest&, const fs::path& file) { test::WriteFile(file, "gold=5\n"); },
       "not a database"},
      {"another program's database",
       [](PrefStoreRecoveryTest&, const fs::path& file) {
         SqliteDb db;
         ASSERT_TRUE(db.Open(file));
         // A sound SQLite file, so the refusal has to come from what it contains and not from a
         // read error.
         ASSERT_TRUE(db.Exec("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)"));
       },
       "not a preference store"},
      {"a newer layout",
       [](PrefStoreRecoveryTest& test, const fs::path&) {
         test.WriteRealStore();
         SqliteDb db;
         ASSERT_TRUE(db.Open(test.file_));
         // Leaving WAL mode moves all changes into the main file and removes the -wal, so the
         // bytes compared later are the whole database.
         ASSERT_TRUE(db.Exec("PRAGMA user_version = 2; PRAGMA journal_mode = DELETE"));
       },
       "layout version is 2"},
      {"our marks but no table",
       [](PrefStoreRecoveryTest& test, const fs::path&) {
         test.WriteRealStore();
         SqliteDb db;
         ASSERT_TRUE(db.Open(test.file_));
         // The store's marks stay in place and just the table is gone, so a check of the marks
         // alone would accept this file.
         ASSERT_TRUE(db.Exec("DROP TABLE prefs; CREATE TABLE other(x); PRAGMA journal_mode = DELETE"));
       },
       "expected layout"},
      {"cut short",
       [](PrefStoreRecoveryTest& test, const fs::path& file) {
         test.WriteRealStore();
         const std::string bytes = test::ReadFile(file);
         // The header survives in the first half while the pages of the second are missing.
         test::WriteFile(file, bytes.substr(0, bytes.size() / 2));
       },
       "cannot be used"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the files set aside by the case before, so each case can expect the name to end in
    // corrupt-1.
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    c.make(*this, file_);
    const std::string original = test::ReadFile(file_);
    // An empty file would count as a new store and test nothing here.
    ASSERT_FALSE(original.empty());
    ExpectSetAsideAndFresh(original, folder_ / "prefs.db.corrupt-1");
    EXPECT_TRUE(capture_.Contains(c.reason)) << capture_.lines().front().text;
  }
}

// A damaged store of ours is set aside all the same, but what can still be read of it goes on
// in the fresh store, and only that: every value carried over is the one that was saved.
TEST_F(PrefStoreRecoveryTest, TheReadableRowsOfADamagedStoreAreCarriedIntoTheFreshOne) {
  // The damage changes the raw bytes of the closed file, and check receives the rows that the
  // fresh store still offers.
  struct Case {
    const char* name;
    int rows;
    std::function<void(std::string&)> damage;
    std::function<void(const std::map<std::string, std::string>& carried)> check;
  };
  // The number inside the value ties it to its key, so a row carried over under the wrong key is
  // noticed. The dots vary the length from 0 to 240.
  const auto valueOf = [](int i) { return "saved value " + std::to_string(i) + std::string(i % 7 * 40, '.'); };
  // Padded to two digits, so that among the 30 rows of the first case the text key17 belongs to
  // one key alone.
  const auto keyOf = [](int i) { return "key" + std::string(i < 10 ? "0" : "") + std::to_string(i); };
  const Case cases[] = {
      {"eight bytes of one row", 30,
       [](std::string& bytes) {
         const size_t row = bytes.find("key17");
         ASSERT_NE(row, std::string::npos);
         // Flips bits in the four bytes before the key and in its first four, "key1", so both the
         // row's own bookkeeping and its key are hit.
         for (size_t i = row - 4; i < row + 4; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
       },
       [&](const std::map<std::string, std::string>& carried) {
         // 30 rows less the damaged one.
         EXPECT_EQ(carried.size(), 29u);
         EXPECT_FALSE(carried.contains("key17"));
       }},
      {"whole pages", 300,
       [](std::string& bytes) {
         ASSERT_GT(bytes.size(), 12u * 4096);
         // Overwrites bytes 20,480 to 28,671, which are two whole pages of 4096 bytes. The size
         // check above makes sure that they lie well inside the file.
         for (size_t i = 5 * 4096; i < 7 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
       },
       [](const std::map<std::string, std::string>& carried) {
         // Bounds and not an exact count, because how many rows share a page depends on the layout
         // of the file.
         EXPECT_GT(carried.size(), 150u) << "only the rows of the damaged pages are lost";
         EXPECT_LT(carried.size(), 300u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    {
      // The scope closes the store, so that its file can be read and changed as plain bytes.
      auto store = Open();
      for (int i = 0; i < c.rows; ++i) store->SetString(keyOf(i), valueOf(i));
    }
    std::string bytes = test::ReadFile(file_);
    c.damage(bytes);
    test::WriteFile(file_, bytes);
    capture_.Clear();

    std::map<std::string, std::string> carried;
    {
      auto store = Open();
      for (int i = 0; i < c.rows; ++i)
        if (store->HasKey(keyOf(i))) {
          // A row is either carried whole or left out; a value that differs from the saved one is
          // a failure.
          EXPECT_EQ(store->GetString(keyOf(i)), valueOf(i)) << keyOf(i);
          carried[keyOf(i)] = store->GetString(keyOf(i));
        }
      c.check(carried);
      store->SetInt("gold", 77);
    }
    // The rescue and the setting aside share one line, and the number of entries in it has to
    // match the rows found above.
    ASSERT_EQ(capture_.lines().size(), 1u);
    EXPECT_EQ(capture_.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(capture_.Contains("moved it to \"" + (folder_ / "prefs.db.corrupt-1").string() + "\" and carried its " +
                                  std::to_string(carried.size()) + " readable entries"))
        << capture_.lines()[0].text;
    EXPECT_TRUE(test::ReadFile(folder_ / "prefs.db.corrupt-1") == bytes) << "set aside as it was found";

    // Carried rows and the new key are read from disk again, so the rescue did not just fill the
    // memory of the first store.
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("gold"), 77);
    for (const auto& [key, value] : carried) EXPECT_EQ(reopened->GetString(key), value) << "written to the new file";
  }
}

TEST_F(PrefStoreRecoveryTest, ASecondBadFileNeverOverwritesTheFirst) {
  test::WriteFile(file_, "first broken file");
  ExpectSetAsideAndFresh("first broken file", folder_ / "prefs.db.corrupt-1");
  // Replaces the fresh store left by the first round, so the same path goes bad twice.
  test::WriteFile(file_, "second broken file");
  ExpectSetAsideAndFresh("second broken file", folder_ / "prefs.db.corrupt-2");
  EXPECT_EQ(test::ReadFile(folder_ / "prefs.db.corrupt-1"), "first broken file");
}

// The journal goes with its file: left beside the fresh database, SQLite would replay it there.
TEST_F(PrefStoreRecoveryTest, JournalFilesFollowTheFileSetAside) {
  test::WriteFile(file_, "broken main file");
  test::WriteFile(folder_ / "prefs.db-wal", "its journal");
  ExpectSetAsideAndFresh("broken main file", folder_ / "prefs.db.corrupt-1");
  // The suffix follows the number, so SQLite would still pair the journal with the file set aside.
  EXPECT_EQ(test::ReadFile(folder_ / "prefs.db.corrupt-1-wal"), "its journal");
}

TEST_F(PrefStoreRecoveryTest, ANameTakenByAnyEarlierSetAsideFileIsSkipped) {
  // Number 1 is taken by a journal alone and number 2 by a file alone. Using 1 would pair the
  // broken file with a journal that is not its own, so 3 is the first free number.
  test::WriteFile(folder_ / "prefs.db.corrupt-1-wal", "older journal");
  test::WriteFile(folder_ / "prefs.db.corrupt-2", "older file");
  test::WriteFile(file_, "broken");
  ExpectSetAsideAndFresh("broken", folder_ / "prefs.db.corrupt-3");
  EXPECT_EQ(test::ReadFile(folder_ / "prefs.db.corrupt-1-wal"), "older journal");
  EXPECT_EQ(test::ReadFile(folder_ / "prefs.db.corrupt-2"), "older file");
}

// A crash while the file was first being created can leave it empty: that is a new store.
TEST_F(PrefStoreRecoveryTest, AnEmptyFileIsUsedAsANewStore) {
  test::WriteFile(file_, "");
  {
    auto store = Open();
    store->SetInt("gold", 1);
  }
  EXPECT_EQ(Open()->GetInt("gold"), 1);
  EXPECT_TRUE(capture_.lines().empty());
  // Nothing was set aside, since an empty file holds nothing to keep.
  EXPECT_FALSE(fs::exists(folder_ / "prefs.db.corrupt-1"));
}

TEST_F(PrefStoreRecoveryTest, RowsOfAnUnknownKindAreSkippedWithAWarning) {
  Open()->SetInt("gold", 5);
  {
    SqliteDb db;
    ASSERT_TRUE(db.Open(file_));
    // Three ways for a row to be unreadable: a kind the store does not know, text where an integer
    // belongs, and 5,000,000,000, which is above the int32 maximum of 2,147,483,647.
    ASSERT_TRUE(db.Exec("INSERT INTO prefs VALUES('future', 9, x'00'), ('badInt', 0, 'text'),"
                        "('tooBig', 0, 5000000000)"));
  }
  auto store = Open();
  // The good row is still served, so bad rows do not condemn the file.
  EXPECT_EQ(store->GetInt("gold"), 5);
  EXPECT_FALSE(store->HasKey("future"));
  EXPECT_FALSE(store->HasKey("badInt"));
  EXPECT_FALSE(store->HasKey("tooBig"));
  // One warning covers all three rows, and its level is lower than for a file set aside.
  ASSERT_EQ(capture_.lines().size(), 1u);
  EXPECT_EQ(capture_.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(capture_.Contains("ignored 3 unreadable entries"));
}

// No folder can be made where a plain file stands, whoever runs the test.
TEST_F(PrefStoreRecoveryTest, UnusableFolderFallsBackToMemory) {
  test::WriteFile(folder_ / "notAFolder", "x");
  auto store = OpenPrefStore(folder_ / "notAFolder" / "prefs.db", log_);
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(capture_.lines().size(), 1u);
  EXPECT_EQ(capture_.lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(capture_.Contains("cannot create the folder"));
  EXPECT_TRUE(capture_.Contains("kept in memory only"));
  // The store in memory takes writes, EndFrame and Save as usual. None of them adds a line, so the
  // failure is reported once at opening and not at each frame.
  store->SetInt("gold", 3);
  store->EndFrame();
  store->Save();
  EXPECT_EQ(store->GetInt("gold"), 3);
  EXPECT_EQ(capture_.lines().size(), 1u);
}

TEST_F(PrefStoreRecoveryTest, ADirectoryInThePlaceOfTheFileIsLeftAlone) {
  // The folder inside makes the directory non-empty, and finding it again shows that nothing was
  // moved or removed.
  fs::create_directories(file_ / "inside");
  auto store = Open();
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(capture_.Contains("kept in memory only"));
  EXPECT_TRUE(fs::is_directory(file_ / "inside"));
  EXPECT_FALSE(fs::exists(folder_ / "prefs.db.corrupt-1"));
}

}  // namespace
}  // namespace engine
