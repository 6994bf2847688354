// The equipment detail: its price with and without the first-charge discount, the level-up
// with its markers and analytics, the maximum level, too little gold, a price of nothing,
// the spinning model, and its equip and close buttons with the screen beneath.
#include <string>
#include <vector>

#include "data/config/arms_template.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/data/config/table_test_support.hpp"
#include "tests/ui/meta/home_fixture.hpp"
#include "ui/meta/equip_exhibition_panel.hpp"
#include "ui/meta/equip_item.hpp"
#include "ui/meta/equip_panel.hpp"
#include "ui/meta/equip_rows.hpp"

namespace {

using home_test::HomeTest;

// Parent path of the detail's widgets. Each lookup appends the rest of the path, so the trailing
// slash has to stay.
const std::string kDetail = "Canvas/EquipExhibitionPanel/bg/";

// Builds one arms row as table text, which is why the numbers come in as strings. The stats are
// the same for each id, and only the maximum level and the two price figures vary. A stat is a x
// (level - 1) + b, so hp is 100 at level 1 and 110 at level 2.
std::string Arms(const char* key, const char* maxLevel, const char* upgA, const char* upgB) {
  return RowText<ArmsTemplate>(key, {{"icon", "arms_01"}, {"model", "Sword01"}, {"title", "试炼之剑"}, {"desc", "一把剑"},
                                     {"hp_a", "10"}, {"hp_b", "100"}, {"atk_a", "2"}, {"atk_b", "5"}, {"cri_a", "0"},
                                     {"cri_b", "1"}, {"maxLevel", maxLevel}, {"upg_a", upgA}, {"upg_b", upgB}});
}

// Fixture that swaps in four arms rows and opens the detail directly under the canvas, without the
// equipment screen. Tests set gold and discount, call Show, click through the widget paths, then
// read back the labels, the records, the preferences and the recorded platform calls.
class EquipDetail : public HomeTest {
 protected:
  EquipDetail() {
    // Each id serves one situation: "1001" has room for several level-ups, "1002" gives a price
    // that halves to a fraction, "1003" costs 1 at level 1 so a discount can round it to 0, and
    // "1004" is full at level 2.
    texts_["ArmsTemplate"] = JoinRows({Arms("1001", "5", "25", "100"), Arms("1002", "10", "25", "75"),
                                       Arms("1003", "10", "0", "1"), Arms("1004", "2", "25", "100")});
    OverrideTables();
  }
  // Makes the item owned at the given level and opens its detail. Gold kept in the preferences has
  // to be set before the first Show, since that call may enter home.
  EquipExhibitionPanel* Show(const char* id, int level, EquipItemFromType from = EquipItemFromType::Box,
                             EquipType type = EquipType::Arms) {
    // A test that is already home stays there, so coin and discount values it set directly are not
    // followed by another entry.
    if (!home()) GoHome();
    // Ownership comes first and the level is written after it, so the requested level is the one
    // the panel reads.
    RecordUtil::GetNewEquip(type, id);
    (*player().OwnEquipLevelDict(type))[id] = level;
    EquipExhibitionPanel* panel = PanelManager::Create<EquipExhibitionPanel>(
        EquipExhibitionPanel::kPath, d_.Find("Canvas")->transform(),
        [=](EquipExhibitionPanel* p) { p->InitPanel(type, id, from); });
    d_.Frames(1);
    return panel;
  }
  std::string Price() { return d_.Text(kDetail + "BtnLayout/LevelUp/Text").value_or("?"); }
  int Markers(const char* stat) { return d_.Find(kDetail + "attributeBG/" + stat + "/LvUp")->transform()->childCount(); }
  // Collects the payloads of the level-up events in call order. The platform's record is not
  // cleared here, so the result covers the whole test so far.
  std::vector<std::string> LevelUpEvents() {
    std::vector<std::string> out;
    for (const auto& call : d_.platform().calls())
      if (call.name == "AnalyticsCustom" && call.args.size() == 2 && call.args[0] == "EquipLevelUp") out.push_back(call.args[1]);
    return out;
  }
};

// The price is (upg_a x (level - 1) + upg_b) x discount. For "1002" at level 3 that is (2 x 25 +
// 75) x 0.5 = 62.5, the case that tells rounding to even from rounding up.
TEST_F(EquipDetail, ThePriceIsTheLevelFormulaTimesTheDiscountRoundedHalfToEven) {
  struct Case {
    const char* id;
    int level;
    float discount;
    const char* shown;
  };
  const Case cases[] = {
      {"1001", 3, 1.0f, "升级 (150)"},  // 2 x 25 + 100
      {"1001", 3, 0.5f, "升级 (75)"},
      {"1002", 3, 0.5f, "升级 (62)"},  // 62.5 goes to the even 62
      {"1002", 1, 1.0f, "升级 (75)"},
  };
  GoHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.level));
    // Set before Show, because the label is read straight after opening, with no click to refresh
    // it.
    RecordUtil::extraDiscount() = c.discount;
    Show(c.id, c.level);
    EXPECT_EQ(Price(), c.shown);
    EXPECT_EQ(d_.Text(kDetail + "title"), "试炼之剑");
    // The panel has to be gone before the next case, or the path lookups could find the old one.
    // The frame after it lets the destruction take effect.
    world().Destroy(world().FindObjectOfType<EquipExhibitionPanel>()->gameObject());
    d_.Frames(1);
  }
}

TEST_F(EquipDetail, ALevelUpPaysShowsMarkersForTheValuesThatRiseAndCountsForAnalytics) {
  // Written before Show enters home, so the run starts with 1000 coins.
  prefs().SetInt("gold", 1000);
  Show("1001", 1);
  EXPECT_EQ(d_.Text(kDetail + "attributeBG/hp/hp_data"), "100");
  EXPECT_EQ(Price(), "升级 (100)");
  ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/LevelUp"));
  EXPECT_EQ(RecordUtil::coin(), 900);
  EXPECT_EQ(prefs().GetInt("gold"), 900) << "paid and saved";
  EXPECT_EQ(OwnedEquipLevel(EquipType::Arms, "1001"), 2);
  EXPECT_EQ(Markers("hp"), 1);
  EXPECT_EQ(Markers("attack"), 1);
  EXPECT_EQ(Markers("crit"), 0) << "critical stays 1";
  EXPECT_EQ(d_.Text(kDetail + "EquipItem/level"), "Lv 2");
  // Level 2 costs 1 x 25 + 100, so the label already quotes the next level-up.
  EXPECT_EQ(Price(), "升级 (125)");
  d_.Advance(0.9f);
  EXPECT_EQ(Markers("hp"), 0) << "the markers go after 0.8 s";
  EXPECT_EQ(d_.Text(kDetail + "attributeBG/hp/hp_data"), "110");
  EXPECT_EQ(d_.Text(kDetail + "attributeBG/attack/attack_data"), "7");

  // Two more level-ups cost 125 and 150 out of the remaining 900 and end at level 4, still below
  // the maximum of 5.
  ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/LevelUp"));
  ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/LevelUp"));
  // Both numbers in an event are those from before the level-up: the first one reports 0 earlier
  // times and level 1, although the item is level 2 afterwards.
  EXPECT_EQ(LevelUpEvents(), (std::vector<std::string>{
                                 "totalLevelUpTimes,0,curLevel,1,equipType,Arms,equipId,1001",
                                 "totalLevelUpTimes,1,curLevel,2,equipType,Arms,equipId,1001",
                                 "totalLevelUpTimes,2,curLevel,3,equipType,Arms,equipId,1001"}));
  EXPECT_EQ(prefs().GetInt("Analysis_1001_totalLevelUpTimes"), 3);
}

TEST_F(EquipDetail, TheAnalyticsCountIsSharedByItemsOfOneIdInEverySlot) {
  prefs().SetInt("gold", 1000);
  // The key holds the id but no equipment type. A count stored as 4 is therefore picked up by a
  // helmet with the same id and goes on to 5.
  prefs().SetInt("Analysis_1001_totalLevelUpTimes", 4);
  Show("1001", 1, EquipItemFromType::Box, EquipType::Helmet);
  ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/LevelUp"));
  ASSERT_EQ(LevelUpEvents().size(), 1u);
  EXPECT_EQ(LevelUpEvents()[0], "totalLevelUpTimes,4,curLevel,1,equipType,Helmet,equipId,1001");
  EXPECT_EQ(prefs().GetInt("Analysis_1001_totalLevelUpTimes"), 5);
}

TEST_F(EquipDetail, AtTheMaximumLevelOrWithoutGoldOrForNothingNothingChanges) {
  struct Case {
    const char* name;
    const char* id;
    int level;
    int gold;
    float discount;
    const char* price;
    const char* tip;
    bool errorLine;
  };
  // "1003" costs 1 at level 1, and 1 x 0.4 rounds to 0. That refusal writes an error line and
  // shows no tip, while the other two show a tip and log no error.
  const Case cases[] = {
      {"maximum level", "1004", 2, 1000, 1.0f, "已满级", "装备已提升到最大等级", false},
      {"too little gold", "1002", 1, 10, 1.0f, "升级 (75)", "金币不足", false},
      {"a price rounding to nothing", "1003", 1, 1000, 0.4f, "升级 (0)", "", true},
  };
  GoHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Home is already entered, so the coin count is set in the records directly and not through
    // the preferences.
    RecordUtil::coin() = c.gold;
    RecordUtil::extraDiscount() = c.discount;
    Show(c.id, c.level);
    // Cleared after opening, so the error count below covers the click alone.
    log_.Clear();
    EXPECT_EQ(Price(), c.price);
    ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/LevelUp"));
    EXPECT_EQ(RecordUtil::coin(), c.gold);
    EXPECT_EQ(OwnedEquipLevel(EquipType::Arms, c.id), c.level);
    EXPECT_EQ(d_.Text("Canvas/Tips/text").value_or(""), c.tip);
    EXPECT_EQ(Errors().size(), c.errorLine ? 1u : 0u);
    EXPECT_TRUE(LevelUpEvents().empty());
    world().Destroy(world().FindObjectOfType<EquipExhibitionPanel>()->gameObject());
    // Gives the tip time to disappear. The last case expects no tip, and one left from the case
    // before would fail it.
    d_.Advance(2.0f);
  }
}

// The first click pays 100 and reaches the maximum of 2. The second must be refused, so the gold
// stays at 900.
TEST_F(EquipDetail, TheLastLevelShowsTheMaximumMarkAtOnce) {
  prefs().SetInt("gold", 1000);
  Show("1004", 1);
  ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/LevelUp"));
  EXPECT_EQ(Price(), "已满级");
  ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/LevelUp"));
  EXPECT_EQ(RecordUtil::coin(), 900);
  EXPECT_EQ(d_.Text("Canvas/Tips/text"), "装备已提升到最大等级");
}

TEST_F(EquipDetail, TheModelSpinsANinetyDegreesASecondAndTheSlotsDetailHasNoEquipButton) {
  Show("1001", 1, EquipItemFromType::Slot);
  engine::GameObject* model = d_.Find(kDetail + "ExhibitionBg/Arms/Sword01");
  ASSERT_NE(model, nullptr);
  const float before = model->transform()->localEulerAngles().y;
  d_.Advance(0.5f);
  float turned = model->transform()->localEulerAngles().y - before;
  // The angle wraps at 360: from 340 to 25 the difference is -315, which becomes the true turn of
  // 45. Half a second at 90 degrees a second gives that 45, with 2 degrees allowed for frame
  // steps.
  if (turned < 0) turned += 360;
  EXPECT_NEAR(turned, 45, 2);
  EXPECT_FALSE(d_.Visible(kDetail + "BtnLayout/equipment"));
  EXPECT_TRUE(d_.Visible(kDetail + "BtnLayout/LevelUp"));
}

TEST_F(EquipDetail, EquipWearsTheItemAtOnceAndCloseRefreshesTheScreensCells) {
  prefs().SetInt("gold", 1000);
  GoHome();
  // Owned before the screen is created, so its first list already shows "1002" unlocked.
  RecordUtil::GetNewEquip(EquipType::Arms, "1002");
  PanelManager::Create<EquipPanel>(EquipPanel::kPath, d_.Find("Canvas")->transform());
  d_.Advance(1.0f);
  EquipPanel* screen = world().FindObjectOfType<EquipPanel>();
  // Searches the list afresh on each call, because a refresh may replace the cells and a kept
  // pointer could outlive its cell. The handle check skips cells that are destroyed but still
  // among the children.
  auto listCell = [&](const char* id) -> EquipItem* {
    engine::Transform* content = screen->_scrollRect->content();
    for (int i = 0; i < content->childCount(); ++i)
      if (EquipItem* cell = content->GetChild(i)->gameObject()->GetComponent<EquipItem>())
        if (engine::Handle<EquipItem>(cell) && cell->_equipId == id) return cell;
    return nullptr;
  };
  ASSERT_NE(listCell("1002"), nullptr);
  TapOn(listCell("1002")->gameObject());
  d_.Frames(1);
  ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/LevelUp"));
  ASSERT_TRUE(d_.Click(kDetail + "x"));
  // Closing with the x takes time, unlike equipping below, where the panel is looked for right
  // after the click with no frame in between.
  d_.Advance(0.5f);
  EXPECT_EQ(world().FindObjectOfType<EquipExhibitionPanel>(), nullptr);
  EXPECT_EQ(listCell("1002")->_levelText->text, "Lv 2") << "the screen's cell shows the new level";
  EXPECT_TRUE(screen->_player->gameObject()->activeSelf());

  TapOn(listCell("1002")->gameObject());
  d_.Frames(1);
  ASSERT_TRUE(d_.Click(kDetail + "BtnLayout/equipment"));
  EXPECT_EQ(world().FindObjectOfType<EquipExhibitionPanel>(), nullptr) << "gone at once";
  EXPECT_EQ(WornEquipId(EquipType::Arms), "1002");
  EXPECT_EQ(d_.audio().Count("Audio/UI/replace"), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
