// Skills and equipment: ownership, levels with their caps and prices, the chain, and the
// equipped set.
#include <gtest/gtest.h>

#include <string>

#include "data/records/record_util.hpp"
#include "tests/data/records/rules_test_support.hpp"

namespace {

class OwnershipTest : public RulesTest {
 protected:
  void SetUp() override {
    // A price is (level - 1) * lvUpCost_a + lvUpCost_b, so 2002 with its 0 costs the same at each
    // level. The owned skills 1002 to 1004 and 1011 have no rows here, which a later test uses.
    texts_["PlayerSkillTemplate"] = JoinRows(
        {RowText<PlayerSkillTemplate>("1001", {{"maxLevel", "5"}, {"lvUpCost_a", "20"}, {"lvUpCost_b", "50"}}),
         RowText<PlayerSkillTemplate>("2001", {{"maxLevel", "3"}, {"lvUpCost_a", "25"}, {"lvUpCost_b", "100"}}),
         RowText<PlayerSkillTemplate>("2002", {{"maxLevel", "3"}, {"lvUpCost_a", "0"}, {"lvUpCost_b", "125"}})});
    for (const char* table : {"ArmsTemplate", "HelmetTemplate", "ArmorTemplate"})
      texts_[table] = JoinRows({EquipRow("1001", "10"), EquipRow("3001", "4")});
    RecordUtil::LoadData();
  }

  // The arms row layout serves the helmet and armor tables as well, so the three need to agree on
  // the columns filled here.
  static std::string EquipRow(std::string_view key, std::string_view maxLevel) {
    return RowText<ArmsTemplate>(key, {{"maxLevel", maxLevel}, {"upg_a", "25"}, {"upg_b", "100"}});
  }
};

TEST_F(OwnershipTest, ANewSkillIsOwnedAtLevelOneAndWrittenAtOnce) {
  EXPECT_FALSE(RecordUtil::CheckHasSkill("2001"));
  // A skill that is not owned also reports level 1; CheckHasSkill is the call that tells the two
  // apart.
  EXPECT_EQ(RecordUtil::GetSkillLevel("2001"), 1);
  RecordUtil::GetNewSkill("2001");
  EXPECT_TRUE(RecordUtil::CheckHasSkill("2001"));
  // The five skills owned from the start come first and the new one is added at the end.
  EXPECT_EQ(prefs().GetString("ownSkillLevelDict"),
            R"({"keys":["1001","1002","1003","1004","1011","2001"],"values":[1,1,1,1,1,1]})");

  RecordUtil::SkillLevelUp("2001");
  // Clears the earlier write so that a new one could be seen. The level was raised to 2 just
  // before, so a reset to 1 would show as well.
  prefs().DeleteKey("ownSkillLevelDict");
  RecordUtil::GetNewSkill("2001");  // owned: nothing changes, nothing is written
  EXPECT_EQ(RecordUtil::GetSkillLevel("2001"), 2);
  EXPECT_FALSE(prefs().HasKey("ownSkillLevelDict"));
}

TEST_F(OwnershipTest, SkillLevelsRiseOnlyWhenOwnedAndTheCapIsAskedSeparately) {
  RecordUtil::SkillLevelUp("2001");  // not owned
  EXPECT_FALSE(RecordUtil::CheckHasSkill("2001"));
  EXPECT_FALSE(prefs().HasKey("ownSkillLevelDict"));

  RecordUtil::GetNewSkill("2001");
  // The cap of 2001 is 3. SkillLevelUp does not check it, so the four passes take the level from 1
  // to 5 and callers must ask CheckSkillIsMaxLevel first.
  const std::pair<int, bool> steps[] = {{1, false}, {2, false}, {3, true}, {4, true}};
  for (const auto& [level, atMax] : steps) {
    EXPECT_EQ(RecordUtil::GetSkillLevel("2001"), level);
    EXPECT_EQ(RecordUtil::CheckSkillIsMaxLevel("2001"), atMax) << level;
    RecordUtil::SkillLevelUp("2001");
  }
  EXPECT_EQ(player().ownSkillLevelDict.GetOr("2001", 0), 5);  // the screen asks the cap first
  EXPECT_EQ(prefs().GetString("ownSkillLevelDict"),
            R"({"keys":["1001","1002","1003","1004","1011","2001"],"values":[1,1,1,1,1,5]})");
}

TEST_F(OwnershipTest, ASkillMissingFromTheTableCountsAsAtItsCap) {
  // Counting as at the cap keeps an owned skill without a row from being offered a level-up, and
  // its price is 0. Each of the two calls logs one error.
  EXPECT_TRUE(RecordUtil::CheckSkillIsMaxLevel("1002"));
  EXPECT_EQ(RecordUtil::GetSkillLevelUpCost("1002"), 0);
  EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(OwnershipTest, LevelUpPricesByTheFormulaAndTheDiscount) {
  RecordUtil::GetNewSkill("2001");
  RecordUtil::GetNewSkill("2002");
  RecordUtil::SkillLevelUp("2001");
  RecordUtil::SkillLevelUp("2001");
  // This helmet was not owned before; the call both adds it and raises it from 1 to 2.
  RecordUtil::EquipLevelUp(EquipType::Helmet, "3001");  // owned at level 2
  struct PriceCase {
    float discount;
    int skill2001;   // level 3: 2 * 25 + 100
    int skill2002;   // 125
    int helmet3001;  // level 2: 25 + 100
    int helmet1001;  // level 1: 100
  };
  // The discount applies to the whole price and the result is rounded with halves to even: 125 *
  // 0.5 = 62.5 gives 62, and (2 * 25 + 100) * 0.8 = 120.
  const PriceCase cases[] = {
      {1.0f, 150, 125, 125, 100},
      {0.5f, 75, 62, 62, 50},  // 62.5 to the even integer
      {0.8f, 120, 100, 100, 80},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.discount);
    RecordUtil::extraDiscount() = c.discount;
    EXPECT_EQ(RecordUtil::GetSkillLevelUpCost("2001"), c.skill2001);
    EXPECT_EQ(RecordUtil::GetSkillLevelUpCost("2002"), c.skill2002);
    EXPECT_EQ(RecordUtil::GetEquipLevelUpCost(EquipType::Helmet, "3001"), c.helmet3001);
    EXPECT_EQ(RecordUtil::GetEquipLevelUpCost(EquipType::Helmet, "1001"), c.helmet1001);
  }
}

TEST_F(OwnershipTest, TheChainAndTheIdleSkillChangeInMemoryWithinTheChain) {
  RecordUtil::SetMainSkill(1, "2001");
  // The chain has places 0 to 3, so 4 and -1 are ignored; reading those places gives an empty id.
  RecordUtil::SetMainSkill(4, "2002");
  RecordUtil::SetMainSkill(-1, "2002");
  EXPECT_EQ(player().mainSkillList, (StringList{"1001", "2001", "1003", "1004"}));
  EXPECT_EQ(RecordUtil::GetMainSkillId(1), "2001");
  EXPECT_EQ(RecordUtil::GetMainSkillId(4), "");
  EXPECT_EQ(RecordUtil::GetMainSkillId(-1), "");
  EXPECT_TRUE(RecordUtil::CheckIdInMainSkillList("2001"));
  EXPECT_FALSE(RecordUtil::CheckIdInMainSkillList("1002"));
  RecordUtil::SetIdleSkillId("2002");
  EXPECT_EQ(RecordUtil::GetIdleSkillId(), "2002");
  // Changes to the chain reach the store only through SaveSkillSet, so a caller that skips it
  // loses them at the next load.
  EXPECT_FALSE(prefs().HasKey("mainSkillList"));
  EXPECT_FALSE(prefs().HasKey("idleSkillId"));

  player().SaveSkillSet();
  EXPECT_EQ(prefs().GetString("mainSkillList"), R"({"target":["1001","2001","1003","1004"]})");
}

TEST_F(OwnershipTest, TheSideListsStayEmpty) {
  RecordUtil::SetSubASkill(0, "2001");
  RecordUtil::SetSubBSkill(0, "2001");
  RecordUtil::SetSubCSkill(0, "2001");
  // The joined text is empty only if each of the three ids is.
  EXPECT_EQ(RecordUtil::GetSubASkillId(0) + RecordUtil::GetSubBSkillId(0) + RecordUtil::GetSubCSkillId(0), "");
  EXPECT_TRUE(player().subASkillList.empty());
}

TEST_F(OwnershipTest, NewEquipmentIsOwnedAtLevelOneInItsOwnSlot) {
  const std::pair<EquipType, const char*> slots[] = {{EquipType::Arms, "ownArmsLevelDict"},
                                                     {EquipType::Helmet, "ownHelmetLevelDict"},
                                                     {EquipType::Armor, "ownArmorLevelDict"}};
  for (const auto& [slot, key] : slots) {
    SCOPED_TRACE(key);
    // Empties the store in each pass so that the count of written keys covers this slot's write
    // alone.
    prefs().DeleteAll();
    EXPECT_FALSE(RecordUtil::CheckHasEquip(slot, "3001"));
    RecordUtil::GetNewEquip(slot, "3001");
    EXPECT_TRUE(RecordUtil::CheckHasEquip(slot, "3001"));
    EXPECT_EQ(prefs().GetString(key), R"({"keys":["1001","3001"],"values":[1,1]})");
    int written = 0;
    for (const auto& [other, otherKey] : slots) written += prefs().HasKey(otherKey);
    // Exactly one dictionary may be written: the one of the slot that gained the item.
    EXPECT_EQ(written, 1);

    // Gaining the same item again must not bring this key back.
    prefs().DeleteKey(key);
    RecordUtil::GetNewEquip(slot, "3001");  // owned already
    EXPECT_FALSE(prefs().HasKey(key));
  }
}

TEST_F(OwnershipTest, EquipmentLevelsStopAtTheCap) {
  RecordUtil::GetNewEquip(EquipType::Arms, "3001");  // maxLevel 4
  // The last step appears twice because the level stays at 4: EquipLevelUp checks the cap itself,
  // unlike SkillLevelUp.
  const std::pair<int, bool> steps[] = {{1, false}, {2, false}, {3, false}, {4, true}, {4, true}};
  for (const auto& [level, atMax] : steps) {
    EXPECT_EQ(player().ownArmsLevelDict.GetOr("3001", 0), level);
    EXPECT_EQ(RecordUtil::CheckEquipIsMaxLevel(EquipType::Arms, "3001"), atMax) << level;
    RecordUtil::EquipLevelUp(EquipType::Arms, "3001");
  }
  EXPECT_EQ(prefs().GetString("ownArmsLevelDict"), R"({"keys":["1001","3001"],"values":[1,4]})");
}

TEST_F(OwnershipTest, LevellingUpEquipmentNotOwnedOwnsItAtLevelTwo) {
  // An item that is not owned is never at its cap, so this answer does not prove ownership.
  EXPECT_FALSE(RecordUtil::CheckEquipIsMaxLevel(EquipType::Armor, "3001"));  // not owned
  RecordUtil::EquipLevelUp(EquipType::Armor, "3001");
  // The missing item counts as level 1 and is raised once, so it is added at 2.
  EXPECT_EQ(player().ownArmorLevelDict.GetOr("3001", 0), 2);
  EXPECT_EQ(prefs().GetString("ownArmorLevelDict"), R"({"keys":["1001","3001"],"values":[1,2]})");
}

TEST_F(OwnershipTest, ANumberThatIsNoSlotOwnsEverythingAndChangesNothing) {
  // 7 matches none of the three slots. The questions still get answers (owned, not at its cap,
  // price 0), while the calls that change something do nothing.
  const EquipType none = static_cast<EquipType>(7);
  prefs().DeleteAll();
  EXPECT_TRUE(RecordUtil::CheckHasEquip(none, "3001"));
  EXPECT_FALSE(RecordUtil::CheckEquipIsMaxLevel(none, "1001"));
  RecordUtil::GetNewEquip(none, "3001");
  RecordUtil::EquipLevelUp(none, "1001");
  RecordUtil::SetCurEquip(none, "3001");
  EXPECT_EQ(RecordUtil::GetEquipLevelUpCost(none, "1001"), 0);
  // Still three entries: SetCurEquip added no slot 7.
  EXPECT_EQ(player().equipSetDict.size(), 3u);
  for (const char* key : {"ownArmsLevelDict", "ownHelmetLevelDict", "ownArmorLevelDict", "equipSetDict"})
    EXPECT_FALSE(prefs().HasKey(key)) << key;
}

TEST_F(OwnershipTest, AnOwnedItemMissingFromItsTableIsLeftAsItIs) {
  // Added directly in memory, so the id is owned without having a row.
  player().ownHelmetLevelDict.Add("9009", 3);
  // Without a row the item counts as at its cap, which is why the level-up below leaves it at 3
  // and writes nothing.
  EXPECT_TRUE(RecordUtil::CheckEquipIsMaxLevel(EquipType::Helmet, "9009"));
  RecordUtil::EquipLevelUp(EquipType::Helmet, "9009");
  EXPECT_EQ(player().ownHelmetLevelDict.GetOr("9009", 0), 3);
  EXPECT_FALSE(prefs().HasKey("ownHelmetLevelDict"));
  // One error from the cap question and one from the level-up.
  EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(OwnershipTest, TheEquippedSetIsWrittenAtEachChange) {
  // The item is put on without being owned, so a caller that needs ownership must check it first.
  RecordUtil::SetCurEquip(EquipType::Helmet, "3001");  // ownership is not checked
  // Each change writes the whole dictionary, including the slots that did not change.
  EXPECT_EQ(prefs().GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["1001","3001","1001"]})");
  RecordUtil::SetCurEquip(EquipType::Arms, "3001");
  EXPECT_EQ(prefs().GetString("equipSetDict"), R"({"keys":[0,1,2],"values":["3001","3001","1001"]})");

  // With the set emptied, putting on armor adds slot 2 alone; the arms and helmet slots are not
  // filled with starters.
  player().equipSetDict.Clear();
  RecordUtil::SetCurEquip(EquipType::Armor, "3001");  // a slot without an item gains one
  EXPECT_EQ(prefs().GetString("equipSetDict"), R"({"keys":[2],"values":["3001"]})");
}

}  // namespace
