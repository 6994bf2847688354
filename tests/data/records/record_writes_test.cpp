// Which operations write their keys at once, and which leave a change in memory until the
// matching save.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/records/record_util.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "tests/data/records/records_test_support.hpp"

namespace {

// Checks when a change to the records reaches the preference store. SetUp loads a new player,
// which stores nothing, so the tests begin with no keys. Two tests run tables of WriteCase
// entries: they delete a case's keys, run its steps and ask Stored which keys have appeared. The
// other tests take one operation each and look at its side effects: the listener bus, the energy
// recovery clock, the level reset and the top bar. The cases of a table share one world, so
// changes made by earlier cases remain in memory.
class WritesTest : public RecordsTest {
 protected:
  void SetUp() override { RecordUtil::LoadData(); }

  // The keys among `keys` that the store holds.
  StringList Stored(const StringList& keys) {
    // Keeps the order of `keys`, so a result equal to the whole list means that each key is
    // stored.
    StringList out;
    for (const std::string& key : keys)
      if (prefs().HasKey(key)) out.push_back(key);
    return out;
  }
};

// The lambdas capture nothing and reach the records through RecordUtil when they run. Where
// `change` is empty it must not be called, since an empty std::function throws.
struct WriteCase {
  const char* name;
  std::function<void()> change;  // a change in memory (none for a Set operation)
  std::function<void()> save;
  StringList keys;
};

TEST_F(WritesTest, SetOperationsWriteAtOnce) {
  const WriteCase cases[] = {
      {"SaveMapId", {}, [] { RecordUtil::SaveMapId(10002); }, {"mapId"}},
      {"SetCurEnergy", {}, [] { RecordUtil::SetCurEnergy(5); }, {"energy", "EnergyProduceTime"}},
      {"SetHasFirstCharge", {}, [] { RecordUtil::SetHasFirstCharge(); }, {"hasFirstCharge"}},
      {"SetExtraEnergy", {}, [] { RecordUtil::SetExtraEnergy(10); }, {"extraEnergy"}},
      {"SetExtraDiscount", {}, [] { RecordUtil::SetExtraDiscount(0.8f); }, {"extraDiscount"}},
      {"SetExtraExpRatio", {}, [] { RecordUtil::SetExtraExpRatio(1.2f); }, {"extraExpRatio"}},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what earlier steps stored, so a key found afterwards was written by this case. For
    // SetCurEnergy this also removes the recovery start, which is written only when there is none.
    // The check covers the listed keys; it does not notice a write to others.
    for (const std::string& key : c.keys) prefs().DeleteKey(key);
    c.save();
    EXPECT_EQ(Stored(c.keys), c.keys);
  }
  EXPECT_EQ(prefs().GetInt("mapId"), 10002);
  EXPECT_EQ(RecordUtil::mapId(), 10002);
  EXPECT_EQ(RecordUtil::hasFirstCharge(), 1);
  EXPECT_EQ(prefs().GetFloat("extraExpRatio"), 1.2f);
}

TEST_F(WritesTest, ChangesInMemoryReachTheStoreOnlyWithTheirSave) {
  const WriteCase cases[] = {
      {"gold", [] { RecordUtil::coin() = 300; }, [] { RecordUtil::SaveGold(); }, {"gold"}},
      {"diamond", [] { RecordUtil::diamond() = 30; }, [] { RecordUtil::SaveDiamond(); }, {"diamond"}},
      {"level and experience",
       [] {
         RecordUtil::playerData()->level = 3;
         RecordUtil::playerData()->curExp = 8;
       },
       [] { RecordUtil::playerData()->SaveExpAndLevel(); },
       {"level", "curExp"}},
      {"cell and facing",
       [] {
         RecordUtil::playerData()->lastGridPos = {3, 4};
         RecordUtil::playerData()->lastFaceDir = FaceDir::Right;
       },
       [] { RecordUtil::playerData()->SaveInMapPos(); },
       {"lastGridPosX", "lastGridPosY", "lastFaceDir"}},
      {"skill chain",
       [] {
         // Relies on the new player's chain of four skills; indexing an empty list would be
         // undefined.
         RecordUtil::playerData()->mainSkillList[0] = "2001";
         RecordUtil::playerData()->idleSkillId = "2002";
       },
       [] { RecordUtil::playerData()->SaveSkillSet(); },
       {"mainSkillList", "idleSkillId"}},
      {"equipment",
       [] { RecordUtil::playerData()->equipSetDict.Set(0, "3001"); },
       [] { RecordUtil::playerData()->SaveEquipSet(); },
       {"ownArmsLevelDict", "ownHelmetLevelDict", "ownArmorLevelDict", "equipSetDict"}},
      {"level counters and doors",
       [] {
         RecordUtil::levelData()->killNum = 2;
         RecordUtil::levelData()->doorOpenList = {"d"};
       },
       [] { RecordUtil::levelData()->Save(); },
       {"totalUseTime", "killNum", "treasureOpenNum", "treasureKeyNum", "hasShowStrengthTip", "doorOpenList",
        "doorKeyList", "dropedDoorKeyList"}},
      {"play time",
       [] { RecordUtil::levelData()->totalUseTime = 9.5f; },
       [] { RecordUtil::levelData()->SaveLevelUseTime(); },
       {"totalUseTime"}},
      {"tutorial step",
       [] { RecordUtil::levelData()->curGuideState = 3; },
       [] { RecordUtil::levelData()->SaveLevelGuideState(); },
       {"curGuideState"}},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed because cases share keys: "level counters and doors" has already stored totalUseTime
    // when "play time" runs.
    for (const std::string& key : c.keys) prefs().DeleteKey(key);
    c.change();
    // Fails if the change alone already writes one of the keys.
    EXPECT_TRUE(Stored(c.keys).empty());
    c.save();
    EXPECT_EQ(Stored(c.keys), c.keys);
  }
  EXPECT_EQ(prefs().GetInt("gold"), 300);
  EXPECT_EQ(prefs().GetString("mainSkillList"), R"({"target":["2001","1002","1003","1004"]})");
  EXPECT_EQ(prefs().GetString("idleSkillId"), "2002");
  // Set on the existing slot 0 replaces its value in place, so the order of the slots stays 0, 1,
  // 2.
  EXPECT_EQ(prefs().GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["3001","1001","1001"]})");
  EXPECT_EQ(prefs().GetInt("curGuideState"), 3);
}

// A caller that changes one of these three fields can't count on Save(); the value would be lost
// with the world.
TEST_F(WritesTest, LevelSaveLeavesTheTutorialStoriesAndResultsToTheirOwnWrites) {
  levelData().curGuideState = 5;
  levelData().passStoryList = {"s"};
  levelData().passLevelResultDict.Set(10000, 1);
  levelData().Save();
  EXPECT_EQ(Stored({"curGuideState", "passStoryList", "passLevelResultDict"}), StringList{});
}

TEST_F(WritesTest, SaveSkillSetTellsTheBusAfterWriting) {
  std::vector<std::string> seen;
  ListenerManager::Instance()->Register(
      ListenerType::SkillUnlock, EventMgr([&](const EventParams& params) {
        // Reading the store inside the callback proves the order: it already holds 2002 when the
        // event arrives. The text after the slash is the number of parameters, none here, and a
        // single entry in `seen` means a single event.
        seen.push_back(prefs().GetString("idleSkillId") + "/" + std::to_string(params.size()));
      }));
  player().idleSkillId = "2002";
  player().SaveSkillSet();
  EXPECT_EQ(seen, StringList{"2002/0"});
}

TEST_F(WritesTest, SaveSkillSetStillWritesWhenTheBusIsGone) {
  world_.Destroy(ListenerManager::Instance());
  world_.Frame();
  // Without this check the test could pass with the bus still there. SaveSkillSet has to cope with
  // a null Instance() and still write.
  ASSERT_EQ(ListenerManager::Instance(), nullptr);
  player().SaveSkillSet();
  EXPECT_TRUE(prefs().HasKey("mainSkillList"));
}

TEST_F(WritesTest, SetCurEnergyStartsTheRecoveryClockOnlyWhenNoneRuns) {
  RecordUtil::SetCurEnergy(60);  // no bound
  EXPECT_EQ(RecordUtil::energy(), 60);
  EXPECT_EQ(prefs().GetInt("energy"), 60);
  EXPECT_EQ(prefs().GetString("EnergyProduceTime"), kTestNowTicks);
  clock().AdvanceSeconds(30);
  // Below zero is accepted just as 60, above the cap of 40, was. A start is already stored, so the
  // 30 seconds that passed don't move it.
  RecordUtil::SetCurEnergy(-3);
  EXPECT_EQ(prefs().GetInt("energy"), -3);
  EXPECT_EQ(prefs().GetString("EnergyProduceTime"), kTestNowTicks);

  // An empty text counts as no running clock, so the next call stores the current moment: 30
  // seconds after the test time, or 300000000 ticks of 100 nanoseconds.
  prefs().SetString("EnergyProduceTime", "");
  RecordUtil::SetCurEnergy(1);
  EXPECT_EQ(prefs().GetString("EnergyProduceTime"), "638528400300000000");
}

TEST_F(WritesTest, ResetClearsTheLevelAndKeepsStoriesResultsAndTutorial) {
  player().lastGridPos = {5, 6};
  player().lastFaceDir = FaceDir::Down;
  LevelData& l = levelData();
  l.totalUseTime = 50;
  l.killNum = l.treasureOpenNum = l.treasureKeyNum = l.hasShowStrengthTip = 1;
  l.doorOpenList = l.doorKeyList = l.dropedDoorKeyList = {"x"};
  l.curGuideState = 13;
  l.passStoryList = {"s"};
  l.passLevelResultDict.Set(10000, 2);

  // Called on the level record, but it also puts the player's cell and facing back, and it writes
  // both groups without a separate save.
  l.Reset();
  EXPECT_EQ(player().lastGridPos, (GridPos{0, 0}));
  EXPECT_EQ(player().lastFaceDir, FaceDir::Up);
  EXPECT_EQ(l.totalUseTime, 0.0f);
  EXPECT_EQ(l.killNum + l.treasureOpenNum + l.treasureKeyNum + l.hasShowStrengthTip, 0);
  EXPECT_TRUE(l.doorOpenList.empty() && l.doorKeyList.empty() && l.dropedDoorKeyList.empty());
  EXPECT_EQ(l.curGuideState, 13);
  EXPECT_EQ(l.passStoryList, StringList{"s"});
  EXPECT_EQ(l.passLevelResultDict.size(), 1u);

  // The fallback of -1 makes a missing key fail, so the zeros must really have been written.
  for (const char* key : {"lastGridPosX", "lastGridPosY", "lastFaceDir", "killNum", "treasureKeyNum"})
    EXPECT_EQ(prefs().GetInt(key, -1), 0) << key;
  EXPECT_EQ(prefs().GetString("dropedDoorKeyList"), R"({"target":[]})");
  EXPECT_FALSE(prefs().HasKey("curGuideState"));
}

class RecordingTopBar : public engine::Component, public TopBarRefresh {
 public:
  void UpdateGold() override { calls.push_back("gold"); }
  void UpdateEnergy() override { calls.push_back("energy"); }
  StringList calls;
};

TEST_F(WritesTest, TopBarCallsReachTheRegisteredBarWhileItLives) {
  RecordUtil::TopBar().UpdateGold();  // none registered: nothing happens

  RecordingTopBar* bar = world_.CreateGameObject("TopPanel")->AddComponent<RecordingTopBar>();
  // The bar is both a Component and a TopBarRefresh, and the one object fills both arguments.
  RecordUtil::SetTopBar(*bar, *bar);
  RecordUtil::SetCurEnergy(3);  // does not refresh the bar itself
  RecordUtil::TopBar().UpdateGold();
  // There is no "energy" entry, so SetCurEnergy left the bar alone; a caller that wants it to show
  // the new energy must refresh it.
  EXPECT_EQ(bar->calls, StringList{"gold"});

  world_.Destroy(bar->gameObject());
  // The registration is not taken back by hand; once the bar is destroyed the call goes nowhere.
  RecordUtil::TopBar().UpdateGold();
  EXPECT_EQ(bar->calls, StringList{"gold"});
}

}  // namespace
