// What the game sees of a store, the same for the in-memory store and the SQLite one.
#include "engine/prefs/pref_store.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tests/engine/prefs/pref_test_files.hpp"

namespace engine {
namespace {

// The test parameter. It decides which factory SetUp calls, and the test bodies never look at it.
enum class StoreKind { Memory, Sqlite };

// Every test body runs once against each store, so an expectation written here has to hold for
// both of them.
class PrefStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    // The database lies in the fixture's own folder, so no run can see keys that another test left
    // behind.
    store_ = GetParam() == StoreKind::Memory ? MakeMemoryPrefStore() : OpenPrefStore(folder_ / "prefs.db", log_);
    // Without this check the Sqlite run could pass on a store that keeps nothing on disk. A fatal
    // failure in SetUp also keeps the test body from running.
    ASSERT_EQ(store_->persistent(), GetParam() == StoreKind::Sqlite);
  }
  PrefStore& store() { return *store_; }

  // The order of these members matters. They are destroyed in reverse, so the store goes first,
  // while the log it was given and the folder with its database still exist.
  test::TempFolder folder_;
  Log log_;
  LogCapture capture_{log_};
  std::unique_ptr<PrefStore> store_;
};

TEST_P(PrefStoreTest, MissingKeysReadAsTheDefault) {
  EXPECT_FALSE(store().HasKey("gold"));
  EXPECT_EQ(store().GetInt("gold"), 0);
  EXPECT_EQ(store().GetInt("gold", -7), -7);
  EXPECT_EQ(store().GetFloat("volume", 0.75f), 0.75f);
  EXPECT_EQ(store().GetString("curGuideState"), "");
  EXPECT_EQ(store().GetString("curGuideState", "start"), "start");
}

TEST_P(PrefStoreTest, ReadsSeeWritesAtOnceBeforeAnyCommit) {
  store().SetInt("gold", 120);
  store().SetFloat("volume", 0.5f);
  store().SetString("curGuideState", "fight");
  EXPECT_TRUE(store().HasKey("gold"));
  EXPECT_EQ(store().GetInt("gold"), 120);
  EXPECT_EQ(store().GetFloat("volume"), 0.5f);
  EXPECT_EQ(store().GetString("curGuideState"), "fight");
  store().EndFrame();
  // The same read is repeated after EndFrame, because the value must survive the move from pending
  // to written.
  EXPECT_EQ(store().GetInt("gold"), 120);
  EXPECT_EQ(store().pendingCount(), 0u);
}

// A value is read back only as the type it was stored with; each other getter gives its default.
TEST_P(PrefStoreTest, ReadingThroughAnotherTypeGivesTheDefault) {
  struct Case {
    const char* name;
    std::function<void(PrefStore&)> store;
    bool isInt, isFloat, isString;
  };
  // All rows write the same key, so each later row also checks that a new type replaces the old
  // one. After the float row GetInt("k", -1) must give -1, not the 5 left by the int row.
  const Case cases[] = {
      {"int", [](PrefStore& s) { s.SetInt("k", 5); }, true, false, false},
      {"float", [](PrefStore& s) { s.SetFloat("k", 5.0f); }, false, true, false},
      {"string", [](PrefStore& s) { s.SetString("k", "5"); }, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.store(store());
    EXPECT_EQ(store().GetInt("k", -1), c.isInt ? 5 : -1);
    EXPECT_EQ(store().GetFloat("k", -1.0f), c.isFloat ? 5.0f : -1.0f);
    EXPECT_EQ(store().GetString("k", "none"), c.isString ? "5" : "none");
    EXPECT_TRUE(store().HasKey("k"));
    // Ends the frame so that the next row overwrites a value that is no longer pending.
    store().EndFrame();
  }
}

TEST_P(PrefStoreTest, EmptyStringIsAValueNotAMissingKey) {
  store().SetString("name", "");
  EXPECT_TRUE(store().HasKey("name"));
  EXPECT_EQ(store().GetString("name", "default"), "");
}

TEST_P(PrefStoreTest, DeleteKeyRemovesOnlyThatKey) {
  store().SetInt("gold", 1);
  store().SetInt("gem", 2);
  store().EndFrame();
  store().DeleteKey("gold");
  // Deleting a key that was never set must do nothing and leave "gem" alone.
  store().DeleteKey("neverSet");
  EXPECT_FALSE(store().HasKey("gold"));
  EXPECT_EQ(store().GetInt("gold", -1), -1);
  EXPECT_EQ(store().GetInt("gem"), 2);
  store().EndFrame();
  EXPECT_FALSE(store().HasKey("gold"));
}

TEST_P(PrefStoreTest, DeleteAllThenSetInTheSameFrameKeepsOnlyTheNewKeys) {
  store().SetInt("gold", 1);
  store().SetString("curGuideState", "done");
  store().EndFrame();
  // "gem" is still pending when DeleteAll comes, while "gold" and "curGuideState" were written a
  // frame earlier. DeleteAll has to drop both sorts, yet spare "level", which is set after it.
  store().SetInt("gem", 9);
  store().DeleteAll();
  store().SetInt("level", 3);
  EXPECT_FALSE(store().HasKey("gold"));
  EXPECT_FALSE(store().HasKey("gem"));
  EXPECT_FALSE(store().HasKey("curGuideState"));
  EXPECT_EQ(store().GetInt("level"), 3);
  store().EndFrame();
  // Asked again after EndFrame, since applying the deletion and the writes in the wrong order
  // would bring back "gold" or lose "level".
  EXPECT_FALSE(store().HasKey("gold"));
  EXPECT_EQ(store().GetInt("level"), 3);
}

TEST_P(PrefStoreTest, ExtremeValuesKeepEveryBit) {
  store().SetInt("min", std::numeric_limits<int32_t>::min());
  store().SetInt("max", std::numeric_limits<int32_t>::max());
  // The smallest positive float turns into zero if a store rounds it or flushes subnormal values,
  // so equality here shows that nothing was lost.
  store().SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  store().SetFloat("huge", std::numeric_limits<float>::max());
  store().EndFrame();
  EXPECT_EQ(store().GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store().GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store().GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store().GetFloat("huge"), std::numeric_limits<float>::max());
}

TEST_P(PrefStoreTest, SaveWithNothingPendingIsHarmless) {
  store().Save();
  store().EndFrame();
  store().SetInt("gold", 4);
  store().Save();
  store().Save();
  EXPECT_EQ(store().GetInt("gold"), 4);
  // Only the Sqlite store is given log_, so this says that its empty and repeated saves log
  // nothing.
  EXPECT_TRUE(capture_.lines().empty());
}

// The lambda gives the runs readable names, such as
// Stores/PrefStoreTest.DeleteKeyRemovesOnlyThatKey/Sqlite, in place of an index.
INSTANTIATE_TEST_SUITE_P(Stores, PrefStoreTest, ::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                         [](const auto& test) { return test.param == StoreKind::Memory ? "Memory" : "Sqlite"; });

}  // namespace
}  // namespace engine
