// For every progress rule: which keys it writes at once, and which changes wait in memory for
// the caller's save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "data/records/record_util.hpp"
#include "tests/data/records/rules_test_support.hpp"

namespace {

// Every key the records write.
const StringList kAllKeys = {
    "level", "curExp", "lastGridPosX", "lastGridPosY", "lastFaceDir", "ownSkillLevelDict", "mainSkillList",
    "idleSkillId", "ownArmsLevelDict", "ownHelmetLevelDict", "ownArmorLevelDict", "equipSetDict", "totalUseTime",
    "killNum", "treasureOpenNum", "treasureKeyNum", "hasShowStrengthTip", "curGuideState", "doorOpenList",
    "doorKeyList", "dropedDoorKeyList", "passStoryList", "passLevelResultDict", "mapId", "gold", "diamond", "energy",
    "hasFirstCharge", "extraEnergy", "extraDiscount", "extraExpRatio", "EnergyProduceTime"};

// Gives the rules the template rows they look up and loads a new player. The table test then
// compares all the record keys in the store with a case's list, so an unexpected write fails as
// surely as a missing one. A new key has to be added to kAllKeys, or writes to it go unnoticed.
class RuleWritesTest : public RulesTest {
 protected:
  void SetUp() override {
    // With these values the first level costs 10 experience, so the 12 added below give level 2
    // with 2 left over.
    texts_["PlayerBaseTemplate"] = RowText<PlayerBaseTemplate>("exp", {{"value_a", "0"}, {"value_b", "10"}});
    texts_["PlayerSkillTemplate"] = RowText<PlayerSkillTemplate>("2001", {{"maxLevel", "5"}});
    // The three tables get the same two rows: 1001, which a new player owns in each kind, and
    // 3001, which the cases add or equip.
    for (const char* table : {"ArmsTemplate", "HelmetTemplate", "ArmorTemplate"})
      texts_[table] = JoinRows({RowText<ArmsTemplate>("1001", {{"maxLevel", "10"}}),
                                RowText<ArmsTemplate>("3001", {{"maxLevel", "10"}})});
    RecordUtil::LoadData();
  }

  StringList Written() {
    StringList out;
    for (const std::string& key : kAllKeys)
      if (prefs().HasKey(key)) out.push_back(key);
    // Sorted by character code, so each expected list must be too: capitals come first, as in
    // EnergyProduceTime before energy.
    std::sort(out.begin(), out.end());
    return out;
  }
};

struct RuleCase {
  const char* name;
  std::function<void()> run;
  StringList written;  // at once
};

// The cases run in order on the same records, and some need what earlier ones left: SkillLevelUp
// needs the skill from GetNewSkill, CostTreasureKey the key from GetTreasureKey, OpenDoor the "k"
// from GetDoorKey. Moving or adding a case can change later results.
TEST_F(RuleWritesTest, EachRuleWritesExactlyItsKeys) {
  LevelData* l = RecordUtil::levelData();
  const RuleCase cases[] = {
      // changes in memory, until the caller's save
      {"AddGold", [] { RecordUtil::AddGold(50); }, {}},
      {"AddDiamond", [] { RecordUtil::AddDiamond(50); }, {}},
      {"AddExp with a level-up", [] { EXPECT_TRUE(RecordUtil::AddExp(12)); }, {}},
      {"SetMainSkill", [] { RecordUtil::SetMainSkill(0, "2001"); }, {}},
      {"SetIdleSkillId", [] { RecordUtil::SetIdleSkillId("2001"); }, {}},
      {"PassLevelGuide", [l] { l->PassLevelGuide(); }, {}},
      // written at once
      {"CostGold", [] { EXPECT_TRUE(RecordUtil::CostGold(5)); }, {"gold"}},
      {"CostDiamond", [] { EXPECT_TRUE(RecordUtil::CostDiamond(5)); }, {"diamond"}},
      {"SetCurEnergy", [] { RecordUtil::SetCurEnergy(3); }, {"EnergyProduceTime", "energy"}},
      {"GetNewSkill", [] { RecordUtil::GetNewSkill("2001"); }, {"ownSkillLevelDict"}},
      {"SkillLevelUp", [] { RecordUtil::SkillLevelUp("2001"); }, {"ownSkillLevelDict"}},
      {"GetNewEquip", [] { RecordUtil::GetNewEquip(EquipType::Helmet, "3001"); }, {"ownHelmetLevelDict"}},
      {"EquipLevelUp", [] { RecordUtil::EquipLevelUp(EquipType::Armor, "1001"); }, {"ownArmorLevelDict"}},
      {"SetCurEquip", [] { RecordUtil::SetCurEquip(EquipType::Arms, "3001"); }, {"equipSetDict"}},
      {"CheckFirstChargeExtraTimeLimit",
       [] {
         // Set through references, so these three changes write nothing themselves; that is why
         // hasFirstCharge is not in the expected list.
         RecordUtil::hasFirstCharge() = 1;
         RecordUtil::extraDiscount() = 0.8f;
         RecordUtil::extraExpRatio() = 1.2f;
         RecordUtil::CheckFirstChargeExtraTimeLimit();  // no ends stored: both over
       },
       {"extraDiscount", "extraExpRatio"}},
      {"AddKillNum", [l] { l->AddKillNum(); }, {"killNum"}},
      {"AddTreasureOpenNum", [l] { l->AddTreasureOpenNum(); }, {"treasureOpenNum"}},
      {"GetTreasureKey", [l] { l->GetTreasureKey(); }, {"treasureKeyNum"}},
      {"CostTreasureKey", [l] { l->CostTreasureKey(); }, {"treasureKeyNum", "treasureOpenNum"}},
      {"GetDoorKey", [l] { l->GetDoorKey("k"); }, {"doorKeyList", "dropedDoorKeyList"}},
      {"OpenDoor", [l] { l->OpenDoor("d", "k"); }, {"doorKeyList", "doorOpenList"}},
      {"AddPassStory", [l] { l->AddPassStory("s"); }, {"passStoryList"}},
      {"SetLevelResult", [l] { l->SetLevelResult(10001, 2); }, {"passLevelResultDict"}},
      // the saves that end the changes in memory, with what those changes left
      {"SaveGain(Coin)",
       [this] {
         // AddGold(50) and CostGold(5) left 45 in memory. The copy CostGold stored is gone by now,
         // so this value comes from the record.
         RecordUtil::SaveGain(ItemType::Coin);
         EXPECT_EQ(prefs().GetInt("gold"), 45);
       },
       {"gold"}},
      {"SaveGain(Diamond)", [] { RecordUtil::SaveGain(ItemType::Diamond); }, {"diamond"}},
      {"SaveGain(Exp)",
       [this] {
         // AddExp(12) raised the level in memory long before; this is the first write of its
         // result.
         RecordUtil::SaveGain(ItemType::Exp);
         EXPECT_EQ(prefs().GetInt("level"), 2);
         EXPECT_EQ(prefs().GetInt("curExp"), 2);
       },
       {"curExp", "level"}},
      {"SaveSkillSet",
       [this] {
         RecordUtil::playerData()->SaveSkillSet();
         EXPECT_EQ(prefs().GetString("idleSkillId"), "2001");
       },
       {"idleSkillId", "mainSkillList"}},
      {"SaveLevelGuideState",
       [this, l] {
         // PassLevelGuide moved the step from 0 to 1 in memory.
         l->SaveLevelGuideState();
         EXPECT_EQ(prefs().GetInt("curGuideState"), 1);
       },
       {"curGuideState"}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the store but not the records, so each case starts with no keys and with the progress
    // made so far. It also removes the recovery start and any bonus ends, which SetCurEnergy and
    // the bonus check depend on.
    prefs().DeleteAll();
    c.run();
    EXPECT_EQ(Written(), c.written);
  }
}

}  // namespace
