// The table rows of the worn items, and the starter item in place of an id the tables lack.
#include <gtest/gtest.h>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/records/record_util.hpp"
#include "tests/data/config/table_test_support.hpp"
#include "tests/data/records/records_test_support.hpp"

namespace {

// Runs on table texts held in memory. Only the arms table has a second row; the starter id 1001 is
// in each of the three.
class EquippedRowsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    GameSetting::SetInstance(GameSetting{});
    texts_["ArmsTemplate"] = JoinRows({RowText<ArmsTemplate>("1001", {{"title", "wooden sword"}}),
                                       RowText<ArmsTemplate>("3001", {{"title", "steel sword"}})});
    texts_["HelmetTemplate"] = RowText<HelmetTemplate>("1001", {{"title", "cap"}});
    texts_["ArmorTemplate"] = RowText<ArmorTemplate>("1001", {{"title", "shirt"}});
    RecordUtil::LoadData();
  }
  PlayerData& player() { return *RecordUtil::playerData(); }
  int Warnings() const {
    int count = 0;
    // The comparison adds 1 for a warning and 0 for another line.
    for (const engine::LogLine& line : log_.lines()) count += line.level == engine::LogLevel::Warning;
    return count;
  }
};

TEST_F(EquippedRowsTest, WornItemsFindTheirRows) {
  // Slot 0 holds the arms. The helmet and the armor keep the starter id 1001 from the default set.
  player().equipSetDict.Set(0, "3001");
  ASSERT_NE(player().GetCurEquipArmsTemplate(), nullptr);
  EXPECT_EQ(player().GetCurEquipArmsTemplate()->title, "steel sword");
  EXPECT_EQ(player().GetCurEquipHelmetTemplate()->title, "cap");
  EXPECT_EQ(player().GetCurEquipArmorTemplate()->title, "shirt");
  // Compares addresses: when the worn id has a row, both calls give that same row.
  EXPECT_EQ(player().GetCurEquipArmsTemplateOrStarter(), player().GetCurEquipArmsTemplate());
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(EquippedRowsTest, AnIdTheTableLacksYieldsNothingAndTheStarterForScreens) {
  player().equipSetDict.Set(0, "9999");
  EXPECT_EQ(player().GetCurEquipArmsTemplate(), nullptr);
  const ArmsTemplate* shown = player().GetCurEquipArmsTemplateOrStarter();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->key, "1001");
  // Both calls above looked up 9999, yet only one warning is logged.
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(log_.Contains("\"9999\" is not in ArmsTemplate"));
}

TEST_F(EquippedRowsTest, AnEmptySlotYieldsNothingAndTheStarterForScreens) {
  // Here the slot has no entry at all, in contrast to an entry whose id has no row.
  player().equipSetDict = MakeDict<SlotDict>({{0, "1001"}});
  EXPECT_EQ(player().GetCurEquipHelmetTemplate(), nullptr);
  ASSERT_NE(player().GetCurEquipHelmetTemplateOrStarter(), nullptr);
  EXPECT_EQ(player().GetCurEquipHelmetTemplateOrStarter()->key, "1001");
}

TEST_F(EquippedRowsTest, WithoutTheStarterRowThereIsNothingToShow) {
  player().equipSetDict.Set(2, "5005");
  texts_["ArmorTemplate"] = "";
  // Drops tables already read, so that the emptied armor text takes effect.
  ConfigManager::Reset();
  // Neither 5005 nor the starter 1001 has a row now, so even the call with the starter fallback
  // can give null and its callers must check.
  EXPECT_EQ(player().GetCurEquipArmorTemplateOrStarter(), nullptr);
}

}  // namespace
