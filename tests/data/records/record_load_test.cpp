// LoadData: the new player's values, and the order of the load where it shows.
#include <gtest/gtest.h>

#include "data/records/record_util.hpp"
#include "data/records/time_util.hpp"
#include "tests/data/records/records_test_support.hpp"

namespace {

using LoadTest = RecordsTest;

// The start values belong to a world in which LoadData has not run, and they differ from the new
// player's: the map id is 1 here and 10000 after a load, the energy 0 and then 40. Both record
// pointers are null until the load, so the fixture's player() and levelData(), which dereference
// them, must not be called before it.
TEST_F(LoadTest, BeforeTheFirstLoadThereAreNoRecordsAndTheStartValues) {
  EXPECT_EQ(RecordUtil::playerData(), nullptr);
  EXPECT_EQ(RecordUtil::levelData(), nullptr);
  EXPECT_EQ(RecordUtil::mapId(), 1);
  EXPECT_EQ(RecordUtil::energy(), 0);
  EXPECT_EQ(RecordUtil::extraDiscount(), 1.0f);
  EXPECT_EQ(RecordUtil::fightBgColorIndex(), 2);
}

TEST_F(LoadTest, NewPlayerStartsWithTheDefaults) {
  RecordUtil::LoadData();
  const PlayerData& p = player();
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.curExp, 0);
  EXPECT_EQ(p.lastGridPos, (GridPos{0, 0}));
  EXPECT_EQ(p.lastFaceDir, FaceDir::Up);
  // Five skills are owned but four stand in the main chain; the fifth, 1011, is the idle skill.
  EXPECT_EQ(p.ownSkillLevelDict,
            MakeDict<LevelDict>({{"1001", 1}, {"1002", 1}, {"1003", 1}, {"1004", 1}, {"1011", 1}}));
  EXPECT_EQ(p.mainSkillList, (StringList{"1001", "1002", "1003", "1004"}));
  EXPECT_EQ(p.idleSkillId, "1011");
  EXPECT_TRUE(p.subASkillList.empty() && p.subBSkillList.empty() && p.subCSkillList.empty());
  for (const LevelDict* owned : {&p.ownArmsLevelDict, &p.ownHelmetLevelDict, &p.ownArmorLevelDict})
    EXPECT_EQ(*owned, MakeDict<LevelDict>({{"1001", 1}}));
  EXPECT_EQ(p.equipSetDict, MakeDict<SlotDict>({{0, "1001"}, {1, "1001"}, {2, "1001"}}));

  const LevelData& l = levelData();
  EXPECT_EQ(l.totalUseTime, 0.0f);
  EXPECT_EQ(l.killNum + l.treasureOpenNum + l.treasureKeyNum + l.hasShowStrengthTip + l.curGuideState, 0);
  EXPECT_TRUE(l.doorOpenList.empty() && l.doorKeyList.empty() && l.dropedDoorKeyList.empty());
  EXPECT_TRUE(l.passStoryList.empty() && l.passLevelResultDict.empty());

  EXPECT_EQ(RecordUtil::mapId(), 10000);
  EXPECT_EQ(RecordUtil::coin(), 0);
  EXPECT_EQ(RecordUtil::diamond(), 0);
  EXPECT_EQ(RecordUtil::energy(), 40);
  EXPECT_EQ(RecordUtil::hasFirstCharge(), 0);
  EXPECT_EQ(RecordUtil::extraEnergy(), 0);
  EXPECT_EQ(RecordUtil::extraDiscount(), 1.0f);
  EXPECT_EQ(RecordUtil::extraExpRatio(), 1.0f);
  EXPECT_EQ(RecordUtil::normalBgColorIndex(), 1);
  EXPECT_EQ(RecordUtil::fightBgColorIndex(), 2);
  EXPECT_TRUE(Errors().empty());
}

// The defaults stay in memory until something saves them. A load that ends timed bonuses does
// write, as TimedBonusesEndAfterTheirFactorsAreRead shows.
TEST_F(LoadTest, LoadingANewPlayerWritesNothing) {
  RecordUtil::LoadData();
  EXPECT_EQ(prefs().pendingCount(), 0u);
  EXPECT_FALSE(prefs().HasKey("ownSkillLevelDict"));
  EXPECT_FALSE(prefs().HasKey("energy"));
}

TEST_F(LoadTest, CurrentLevelDefaultsToTheTuningFirstLevel) {
  GameSetting setting;
  setting.firstLevelId = 777;
  // The fixture's constructor has already installed a default GameSetting, so this one replaces
  // it, and it must do so before LoadData reads the first level.
  GameSetting::SetInstance(setting);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::mapId(), 777);
}

// The cap at level 5 is 42 and at level 1 it is 40, so 42 proves that the level is read before the
// energy default is worked out.
TEST_F(LoadTest, MissingEnergyIsTheCapAtTheLevelJustLoaded) {
  prefs().SetInt("level", 5);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::energy(), 42);
}

TEST_F(LoadTest, MissingEnergyUsesTheExtraOfThePreviousLoad) {
  prefs().SetInt("extraEnergy", 10);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::energy(), 40);  // the extra is read after the energy
  EXPECT_EQ(RecordUtil::extraEnergy(), 10);
  // Nothing has stored an energy, so the second load works out the default again, now with the
  // extra of 10 left in memory by the first: 40 + 10 = 50.
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::energy(), 50);
}

TEST_F(LoadTest, StoredEnergyIsTakenUnbounded) {
  prefs().SetInt("energy", 250);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::energy(), 250);
}

// If the end check ran before the factors were read, the stored 0.8 and 1.2 would replace its
// result. The reset to 1 also goes to the store, so the next load does not bring the bonuses back.
TEST_F(LoadTest, TimedBonusesEndAfterTheirFactorsAreRead) {
  prefs().SetInt("hasFirstCharge", 1);
  prefs().SetFloat("extraDiscount", 0.8f);
  prefs().SetFloat("extraExpRatio", 1.2f);
  prefs().SetString("extraDiscountTime", "638528399990000000");  // one second ago
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::extraDiscount(), 1.0f);
  EXPECT_EQ(RecordUtil::extraExpRatio(), 1.0f);  // no end stored counts as ended
  EXPECT_EQ(prefs().GetFloat("extraDiscount"), 1.0f);
  EXPECT_EQ(prefs().GetFloat("extraExpRatio"), 1.0f);
}

TEST_F(LoadTest, TimedBonusesStandUntilTheirEnd) {
  prefs().SetInt("hasFirstCharge", 1);
  prefs().SetFloat("extraDiscount", 0.8f);
  prefs().SetFloat("extraExpRatio", 1.2f);
  TimeUtil::addToOneTime(259200, "extraDiscountTime");
  TimeUtil::addToOneTime(259200, "extraExpTime");
  // One second short of the three days (3 * 86400 = 259200) both bonuses still hold.
  clock().AdvanceSeconds(259199);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::extraDiscount(), 0.8f);
  EXPECT_EQ(RecordUtil::extraExpRatio(), 1.2f);
  // With no time left the bonuses count as ended, so the end moment itself is no longer covered.
  // The first load left the factors in the store, and this load reads them again before it resets
  // them.
  clock().AdvanceSeconds(1);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::extraDiscount(), 1.0f);
  EXPECT_EQ(RecordUtil::extraExpRatio(), 1.0f);
}

// No end is stored here either, which ended both bonuses above, yet the discount stays at 0.8. The
// difference is the experience factor, still at its default of 1: the discount alone does not
// trigger the reset, and no factor is written.
TEST_F(LoadTest, ABonusGrantedAloneIsNotEnded) {
  prefs().SetInt("hasFirstCharge", 1);
  prefs().SetFloat("extraDiscount", 0.8f);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::extraDiscount(), 0.8f);
  EXPECT_FALSE(prefs().HasKey("extraExpRatio"));
}

TEST_F(LoadTest, LaterLoadsReuseTheRecordsAndReadEveryKeyAgain) {
  RecordUtil::LoadData();
  PlayerData* firstPlayer = RecordUtil::playerData();
  LevelData* firstLevel = RecordUtil::levelData();
  // These changes are never saved, so the next load drops them and goes back to the defaults. The
  // record objects stay the same, so pointers taken earlier in this world still reach the current
  // values.
  player().level = 9;
  player().mainSkillList = {"x"};
  prefs().SetInt("gold", 12);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::playerData(), firstPlayer);
  EXPECT_EQ(RecordUtil::levelData(), firstLevel);
  EXPECT_EQ(player().level, 1);
  EXPECT_EQ(player().mainSkillList, (StringList{"1001", "1002", "1003", "1004"}));
  EXPECT_EQ(RecordUtil::coin(), 12);
}

TEST_F(LoadTest, InMapCollectionsWithoutASavedTextKeepWhatMemoryHolds) {
  RecordUtil::LoadData();
  levelData().passStoryList = {"s1"};
  levelData().doorKeyList = {"k1"};
  levelData().passLevelResultDict.Set(10000, 3);
  levelData().killNum = 4;
  // A saved text replaces the list instead of adding to it: k1 is gone after the load. A missing
  // key (passStoryList) and an empty text (passLevelResultDict) both leave the collection as it
  // was.
  prefs().SetString("doorKeyList", R"({"target":["k2"]})");
  prefs().SetString("passLevelResultDict", "");
  RecordUtil::LoadData();
  EXPECT_EQ(levelData().passStoryList, StringList{"s1"});
  EXPECT_EQ(levelData().doorKeyList, StringList{"k2"});
  EXPECT_EQ(levelData().passLevelResultDict, MakeDict<ResultDict>({{10000, 3}}));
  EXPECT_EQ(levelData().killNum, 0);  // counters read their default
}

// Unlike the in-map collections, these fall back to the new player's values when their text is
// empty, just as when the key is missing.
TEST_F(LoadTest, PlayerCollectionsWithAnEmptyTextGetTheNewPlayerValues) {
  prefs().SetString("ownSkillLevelDict", "");
  prefs().SetString("mainSkillList", "");
  prefs().SetString("equipSetDict", "");
  RecordUtil::LoadData();
  EXPECT_EQ(player().ownSkillLevelDict.size(), 5u);
  EXPECT_EQ(player().mainSkillList.size(), 4u);
  EXPECT_EQ(player().equipSetDict.size(), 3u);
}

TEST_F(LoadTest, SavedEmptyCollectionsStayEmpty) {
  prefs().SetString("mainSkillList", R"({"target":[]})");
  prefs().SetString("ownArmsLevelDict", R"({"keys":[],"values":[]})");
  // A plain string has no wrapper text, so an empty one is a value of its own and does not bring
  // back 1011.
  prefs().SetString("idleSkillId", "");
  RecordUtil::LoadData();
  EXPECT_TRUE(player().mainSkillList.empty());
  EXPECT_TRUE(player().ownArmsLevelDict.empty());
  EXPECT_EQ(player().idleSkillId, "");
  EXPECT_EQ(player().ownHelmetLevelDict.size(), 1u);
}

TEST_F(LoadTest, EnergyCapByLevel) {
  RecordUtil::LoadData();
  // The cap grows by one at every odd level from 3 on; level 0 gives the same 40 as level 1.
  const std::pair<int, int> caps[] = {{0, 40}, {1, 40}, {2, 40}, {3, 41}, {4, 41}, {5, 42}, {6, 42}};
  for (const auto& [level, cap] : caps) EXPECT_EQ(RecordUtil::GetMaxEnergyByLevel(level), cap) << level;
  // extraEnergy() returns a reference, so the cap follows at once without a save: at level 9 it is
  // 40 + 4 + 10 = 54.
  RecordUtil::extraEnergy() = 10;
  EXPECT_EQ(RecordUtil::GetMaxEnergyByLevel(9), 54);
  player().level = 9;
  EXPECT_EQ(RecordUtil::GetMaxEnergy(), 54);
}

// This test builds its own worlds, one after the other, because the fixture would keep one alive
// throughout. The block ends the first world, and its records and its 5 coins must go with it.
TEST(RecordStateTest, EachWorldStartsWithoutRecords) {
  {
    engine::World first;
    GameSetting::SetInstance(GameSetting{});
    first.prefs().SetInt("gold", 5);
    RecordUtil::LoadData();
    EXPECT_EQ(RecordUtil::coin(), 5);
  }
  engine::World second;
  EXPECT_EQ(RecordUtil::playerData(), nullptr);
  EXPECT_EQ(RecordUtil::coin(), 0);
}

}  // namespace
