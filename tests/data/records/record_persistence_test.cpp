// Every saved key survives its write and a fresh load in a new world over the same database.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/records/record_util.hpp"
#include "data/records/saved_values.hpp"
#include "data/records/time_util.hpp"
#include "engine/platform/temp_directory.hpp"
#include "engine/prefs/pref_store.hpp"
#include "tests/data/records/records_test_support.hpp"

namespace {

// Writes the records in one world, destroys it, and opens a second world over the same database
// file, so what the second one sees can only have come through the file. OpenWorld builds each
// world and gives it a store on file_; the tests hold the worlds as locals, so they end before the
// fixture's folder and log do. One test compares the loaded records value by value, the other
// reads the stored texts without loading any records.
class PersistenceTest : public ::testing::Test {
 protected:
  // A world whose preferences live in the test's database file.
  std::unique_ptr<engine::World> OpenWorld() {
    auto world = std::make_unique<engine::World>();
    // The store has to be in place before LoadData, which reads its keys from the current world's
    // preferences.
    world->SetPrefStore(engine::OpenPrefStore(file_, storeLog_));
    GameSetting::SetInstance(GameSetting{});
    return world;
  }

  engine::TempDirectory folder_{"gridblade-records"};
  // Built from folder_, so it must be declared after it; members are initialized in the order of
  // their declaration.
  std::filesystem::path file_ = folder_.path() / "prefs.db";
  engine::Log storeLog_;  // outlives every store
};

// The record values written here differ from those of a new player, so a key that was lost and
// filled with its default would fail the comparison. A newly saved key needs a value here that is
// not its default.
TEST_F(PersistenceTest, EveryKeySurvivesAWriteAndAFreshLoad) {
  {
    auto world = OpenWorld();
    RecordUtil::LoadData();
    PlayerData& p = *RecordUtil::playerData();
    p.level = 7;
    p.curExp = 33;
    p.SaveExpAndLevel();
    p.lastGridPos = {4, -2};
    p.lastFaceDir = FaceDir::Left;
    p.SaveInMapPos();
    p.mainSkillList = {"1003", "1001", "2001", "1004"};
    p.idleSkillId = "2002";
    p.SaveSkillSet();
    p.ownArmsLevelDict = MakeDict<LevelDict>({{"1001", 3}, {"3001", 1}});
    p.ownHelmetLevelDict = MakeDict<LevelDict>({{"1001", 1}, {"2002", 5}});
    p.ownArmorLevelDict = MakeDict<LevelDict>({{"4001", 2}, {"1001", 9}});
    p.equipSetDict = MakeDict<SlotDict>({{0, "3001"}, {1, "2002"}, {2, "4001"}});
    p.SaveEquipSet();

    LevelData& l = *RecordUtil::levelData();
    // 123.25 has an exact binary form, so the comparison after the load needs no tolerance.
    l.totalUseTime = 123.25f;
    l.killNum = 5;
    l.treasureOpenNum = 2;
    l.treasureKeyNum = 1;
    l.hasShowStrengthTip = 1;
    l.doorOpenList = {"d1", "d2"};
    l.doorKeyList = {"k3"};
    l.dropedDoorKeyList = {"k1", "k3"};
    l.Save();
    // Save() leaves the tutorial step out, so it needs its own write.
    l.curGuideState = 12;
    l.SaveLevelGuideState();

    // Written by the progression rules through the same store helpers.
    SavedValues saved(*world);
    // These go to the store past the records, which still hold the new player's skills and no
    // stories or results in this world. The later saves must not touch the three keys, or they
    // would overwrite them with those old values.
    saved.WriteDict("ownSkillLevelDict", MakeDict<LevelDict>({{"1001", 2}, {"1002", 1}, {"2001", 1}}));
    saved.WriteList("passStoryList", StringList{"st1", "st9"});
    saved.WriteDict("passLevelResultDict", MakeDict<ResultDict>({{10000, 3}, {10001, 1}}));
    // Written by nothing in the game; loaded all the same.
    saved.WriteInt("normalBgColorIndex", 4);
    saved.WriteInt("fightBgColorIndex", 6);

    RecordUtil::SaveMapId(10003);
    RecordUtil::coin() = 950;
    RecordUtil::SaveGold();
    RecordUtil::diamond() = 17;
    RecordUtil::SaveDiamond();
    // Also stores EnergyProduceTime, because no recovery clock runs yet; the second world checks
    // that key below.
    RecordUtil::SetCurEnergy(23);
    RecordUtil::SetHasFirstCharge();
    RecordUtil::SetExtraEnergy(10);
    RecordUtil::SetExtraDiscount(0.8f);
    RecordUtil::SetExtraExpRatio(1.5f);
    // Both ends are needed for the factors to survive. With both factors set and no end stored,
    // the next load would count the bonuses as over and put 0.8 and 1.5 back to 1.
    TimeUtil::addToOneTime(259200, "extraDiscountTime");
    TimeUtil::addToOneTime(259200, "extraExpTime");
  }

  auto world = OpenWorld();
  RecordUtil::LoadData();
  const PlayerData& p = *RecordUtil::playerData();
  EXPECT_EQ(p.level, 7);
  EXPECT_EQ(p.curExp, 33);
  EXPECT_EQ(p.lastGridPos, (GridPos{4, -2}));
  EXPECT_EQ(p.lastFaceDir, FaceDir::Left);
  EXPECT_EQ(p.ownSkillLevelDict, MakeDict<LevelDict>({{"1001", 2}, {"1002", 1}, {"2001", 1}}));
  EXPECT_EQ(p.mainSkillList, (StringList{"1003", "1001", "2001", "1004"}));
  EXPECT_EQ(p.idleSkillId, "2002");
  EXPECT_EQ(p.ownArmsLevelDict, MakeDict<LevelDict>({{"1001", 3}, {"3001", 1}}));
  EXPECT_EQ(p.ownHelmetLevelDict, MakeDict<LevelDict>({{"1001", 1}, {"2002", 5}}));
  EXPECT_EQ(p.ownArmorLevelDict, MakeDict<LevelDict>({{"4001", 2}, {"1001", 9}}));
  EXPECT_EQ(p.equipSetDict, MakeDict<SlotDict>({{0, "3001"}, {1, "2002"}, {2, "4001"}}));

  const LevelData& l = *RecordUtil::levelData();
  EXPECT_EQ(l.totalUseTime, 123.25f);
  EXPECT_EQ(l.killNum, 5);
  EXPECT_EQ(l.treasureOpenNum, 2);
  EXPECT_EQ(l.treasureKeyNum, 1);
  EXPECT_EQ(l.hasShowStrengthTip, 1);
  EXPECT_EQ(l.doorOpenList, (StringList{"d1", "d2"}));
  EXPECT_EQ(l.doorKeyList, StringList{"k3"});
  EXPECT_EQ(l.dropedDoorKeyList, (StringList{"k1", "k3"}));
  EXPECT_EQ(l.curGuideState, 12);
  EXPECT_EQ(l.passStoryList, (StringList{"st1", "st9"}));
  EXPECT_EQ(l.passLevelResultDict, MakeDict<ResultDict>({{10000, 3}, {10001, 1}}));

  EXPECT_EQ(RecordUtil::mapId(), 10003);
  EXPECT_EQ(RecordUtil::coin(), 950);
  EXPECT_EQ(RecordUtil::diamond(), 17);
  EXPECT_EQ(RecordUtil::energy(), 23);
  EXPECT_EQ(RecordUtil::hasFirstCharge(), 1);
  EXPECT_EQ(RecordUtil::extraEnergy(), 10);
  EXPECT_EQ(RecordUtil::extraDiscount(), 0.8f);  // its end is three days ahead
  EXPECT_EQ(RecordUtil::extraExpRatio(), 1.5f);
  EXPECT_EQ(RecordUtil::normalBgColorIndex(), 4);
  EXPECT_EQ(RecordUtil::fightBgColorIndex(), 6);

  EXPECT_EQ(world->prefs().GetString("EnergyProduceTime"), kTestNowTicks);
  // The second world's clock stands at the same fixed moment as the first one's, so the whole
  // 259200 seconds are still left.
  EXPECT_EQ(TimeUtil::getEffectTime("extraDiscountTime"), TimeSpan::FromSeconds(259200));
  EXPECT_EQ(TimeUtil::getEffectTime("extraExpTime"), TimeSpan::FromSeconds(259200));
}

// Fixes the text format itself, which a write and a load that changed together would not reveal.
// The saves are called on unchanged records because loading a new player stores nothing.
TEST_F(PersistenceTest, TheDatabaseHoldsTheWrapperTexts) {
  {
    auto world = OpenWorld();
    RecordUtil::LoadData();
    RecordUtil::playerData()->SaveSkillSet();
    RecordUtil::playerData()->SaveEquipSet();
    RecordUtil::levelData()->Save();
  }
  // LoadData is not called here, so the texts are seen just as the first world left them.
  auto world = OpenWorld();
  const engine::PrefStore& prefs = world->prefs();
  EXPECT_EQ(prefs.GetString("mainSkillList"), R"({"target":["1001","1002","1003","1004"]})");
  EXPECT_EQ(prefs.GetString("idleSkillId"), "1011");
  EXPECT_EQ(prefs.GetString("ownArmsLevelDict"), R"({"keys":["1001"],"values":[1]})");
  EXPECT_EQ(prefs.GetString("ownHelmetLevelDict"), R"({"keys":["1001"],"values":[1]})");
  EXPECT_EQ(prefs.GetString("ownArmorLevelDict"), R"({"keys":["1001"],"values":[1]})");
  // A dictionary is saved as two parallel arrays in which the same position makes a pair: key 0
  // belongs to the first "1001". Integer keys stand without quotes.
  EXPECT_EQ(prefs.GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1001","1001","1001"]})");
  // An empty list is still written out. Without a text, a load would leave the door list in memory
  // as it was.
  EXPECT_EQ(prefs.GetString("doorOpenList"), R"({"target":[]})");
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(prefs.GetFloat("totalUseTime", -1.0f), 0.0f);
}

}  // namespace
