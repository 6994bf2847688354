// Progress within a level: counters, treasure keys within their cap, door keys and doors,
// the tutorial step, stories and level results.
#include <gtest/gtest.h>

#include <string>

#include "data/records/record_util.hpp"
#include "tests/data/records/rules_test_support.hpp"

namespace {

class LevelProgressTest : public RulesTest {
 protected:
  void SetUp() override { RecordUtil::LoadData(); }
};

TEST_F(LevelProgressTest, TreasureKeysAreGrantedOneByOneWithinTheCap) {
  // `units` is how many keys are offered and `kept` how many fit, which is also what
  // GetTreasureKeys returns.
  struct KeyCase {
    int cap;
    int held;
    int units;
    int kept;
  };
  // In the row {3, 2, 2, 1} two keys are offered with 2 of 3 held: the first fills the cap and the
  // second is lost.
  const KeyCase cases[] = {
      {1, 0, 1, 1}, {1, 1, 1, 0},  // a key gained at the cap is lost
      {1, 0, 3, 1}, {3, 0, 5, 3}, {3, 2, 2, 1}, {3, 0, 2, 2}, {3, 3, 0, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.cap) + "/" + std::to_string(c.held) + "/" + std::to_string(c.units));
    Tune(&GameSetting::treasureKeyMaxNum, c.cap);
    levelData().treasureKeyNum = c.held;
    EXPECT_EQ(levelData().GetTreasureKeys(c.units), c.kept);
    EXPECT_EQ(levelData().treasureKeyNum, c.held + c.kept);
    // A grant of 0 keys is not required to write, so the store is checked only when at least one
    // was offered.
    if (c.units > 0) {
      EXPECT_EQ(prefs().GetInt("treasureKeyNum", -1), c.held + c.kept);
    }
  }
}

TEST_F(LevelProgressTest, OneKeyAtTheCapLeavesOneKey) {
  levelData().treasureKeyNum = 1;
  levelData().GetTreasureKey();
  EXPECT_EQ(levelData().treasureKeyNum, 1);
  EXPECT_EQ(prefs().GetInt("treasureKeyNum"), 1);
}

TEST_F(LevelProgressTest, OpeningAChestCountsItWithOrWithoutAKey) {
  // With no key held the count stays at 0 instead of going to -1, and the chest is still counted.
  levelData().CostTreasureKey();  // none held
  EXPECT_EQ(levelData().treasureKeyNum, 0);
  EXPECT_EQ(levelData().treasureOpenNum, 1);
  levelData().GetTreasureKey();
  levelData().CostTreasureKey();
  EXPECT_EQ(levelData().treasureKeyNum, 0);
  EXPECT_EQ(levelData().treasureOpenNum, 2);
  EXPECT_EQ(prefs().GetInt("treasureOpenNum"), 2);
  // The fallback -1 shows that the spent key was written as 0 and not just left missing.
  EXPECT_EQ(prefs().GetInt("treasureKeyNum", -1), 0);
}

TEST_F(LevelProgressTest, KillsAndChestsCountAndWrite) {
  levelData().AddKillNum();
  levelData().AddKillNum();
  levelData().AddTreasureOpenNum();
  EXPECT_EQ(prefs().GetInt("killNum"), 2);
  EXPECT_EQ(prefs().GetInt("treasureOpenNum"), 1);
}

TEST_F(LevelProgressTest, DoorKeysAreHeldOnceAndRememberedAfterUse) {
  LevelData& l = levelData();
  l.GetDoorKey("k1");
  l.GetDoorKey("k1");
  l.GetDoorKey("k2");
  EXPECT_EQ(l.doorKeyList, (StringList{"k1", "k2"}));
  EXPECT_TRUE(l.CheckHasDoorKey("k1"));
  EXPECT_EQ(prefs().GetString("dropedDoorKeyList"), R"({"target":["k1","k2"]})");

  // Opening lists the door and takes the key out of the held list, but the list of dropped keys
  // still remembers it.
  l.OpenDoor("d1", "k1");
  EXPECT_TRUE(l.CheckDoorIsOpen("d1"));
  EXPECT_FALSE(l.CheckDoorIsOpen("d2"));
  EXPECT_FALSE(l.CheckHasDoorKey("k1"));
  EXPECT_TRUE(l.HasDropedDoorKey("k1"));
  EXPECT_EQ(prefs().GetString("doorOpenList"), R"({"target":["d1"]})");
  EXPECT_EQ(prefs().GetString("doorKeyList"), R"({"target":["k2"]})");

  l.GetDoorKey("k1");  // dropped again: held again, remembered once
  EXPECT_EQ(l.dropedDoorKeyList, (StringList{"k1", "k2"}));
  l.OpenDoor("d1", "k3");  // the door stays listed once; a key not held takes nothing
  // The door was already open, so it is not listed twice, and k3, which is not held, removes
  // nothing.
  EXPECT_EQ(l.doorOpenList, StringList{"d1"});
  // k1 was taken out when the door opened and added again at the end, which puts it after k2.
  EXPECT_EQ(l.doorKeyList, (StringList{"k2", "k1"}));
}

TEST_F(LevelProgressTest, TheTutorialStepAdvancesInMemoryWithALogLine) {
  levelData().curGuideState = 3;
  levelData().PassLevelGuide();
  EXPECT_EQ(levelData().curGuideState, 4);
  // The step is changed in memory only; no write happens here.
  EXPECT_FALSE(prefs().HasKey("curGuideState"));
  ASSERT_FALSE(log_.lines().empty());
  // The line gives the step that was passed, 3, and not the new step 4.
  EXPECT_EQ(log_.lines().back().text, "passLevelGuide:3");
  EXPECT_EQ(log_.lines().back().level, engine::LogLevel::Info);
}

TEST_F(LevelProgressTest, StoriesAreRecordedOnce) {
  EXPECT_FALSE(levelData().CheckStoryPassed("s1"));
  levelData().AddPassStory("s1");
  levelData().AddPassStory("s1");
  EXPECT_TRUE(levelData().CheckStoryPassed("s1"));
  // The second call finds the story listed already and adds nothing.
  EXPECT_EQ(prefs().GetString("passStoryList"), R"({"target":["s1"]})");
}

TEST_F(LevelProgressTest, LevelResultsAreStoredAndReplaced) {
  // A level without a stored result gives 0.
  EXPECT_EQ(levelData().GetLevelResult(10001), 0);
  levelData().SetLevelResult(10001, 1);
  levelData().SetLevelResult(10002, 3);
  levelData().SetLevelResult(10001, 2);
  EXPECT_EQ(levelData().GetLevelResult(10001), 2);
  // A new result replaces the old one in place: 10001 keeps its first position and goes from 1 to
  // 2. The keys are written as numbers, which is the form the load accepts.
  EXPECT_EQ(prefs().GetString("passLevelResultDict"), R"({"keys":[10001,10002],"values":[2,3]})");

  RecordUtil::LoadData();
  EXPECT_EQ(levelData().GetLevelResult(10002), 3);
}

}  // namespace
