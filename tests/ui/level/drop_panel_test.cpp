// The loot: what an enemy's or a chest's roll drops, what the player has when the opener is
// called back (once), what reached the store by then, and the flags the opener reads right
// after the roll.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/enemy_drop_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_base_template.hpp"
#include "data/config/treasure_drop_template.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "data/records/level_data.hpp"
#include "engine/core/object.hpp"
#include "framework/helpers/game_helper_links.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"
#include "ui/level/drop_panel.hpp"
#include "ui/level/level_up_panel.hpp"

namespace {

// SetUp makes this the sole entry of the helmet drop list, with a total weight of 10 equal to its
// own, so a helmet roll can pick nothing else.
constexpr const char* kNewHelmet = "2001";

// The level's side of the loot: heals and equipment changes, noted.
class NotingLink : public engine::Component, public LevelLink {
 public:
  // Heals are summed, so several potions show up as one total.
  void HealPlayer(int hp) override { healed += hp; }
  // Notes the helmet worn at the moment of the call. If the level were told before the record
  // changed, the old id would land in the list.
  void OnPlayerEquipChanged() override { equipChanges.push_back(WornHelmet()); }
  void SetHasLevelUpEvent() override { levelUpEvent = true; }
  static std::string WornHelmet() {
    // Find gives null when the slot has no entry, which becomes an empty string here.
    const std::string* id = RecordUtil::playerData()->equipSetDict.Find(static_cast<int>(EquipType::Helmet));
    return id ? *id : std::string();
  }
  int healed = 0;
  bool levelUpEvent = false;
  std::vector<std::string> equipChanges;
};

// What the store holds of the loot's four saved values.
struct Saved {
  // The -1 matches the default that Done passes to the store, so a value that was never written
  // differs from a written 0.
  int gold = -1, diamond = -1, level = -1, exp = -1;
  bool operator==(const Saved&) const = default;
};

class DropPanelTest : public LevelScreenTest {
 protected:
  // The table texts go in before LoadRecords reads them, and the drop list is filled by hand
  // afterwards. With these rows, 25 experience at level 1 uses 20 to reach level 2 and leaves 5,
  // short of the next 35.
  void SetUp() override {
    // 20 experience to leave level 1, 35 to leave level 2.
    texts_["PlayerBaseTemplate"] = JoinRows({RowText<PlayerBaseTemplate>("exp", {{"value_a", "15"}, {"value_b", "20"}}),
                                             RowText<PlayerBaseTemplate>("hp", {{"value_a", "10"}, {"value_b", "100"}})});
    texts_["HelmetTemplate"] =
        JoinRows({RowText<HelmetTemplate>("1001", {{"icon", "helmet_01"}, {"hp_a", "5"}, {"hp_b", "20"}}),
                  RowText<HelmetTemplate>(kNewHelmet, {{"icon", "helmet_03"}, {"weight", "10"}, {"hp_a", "5"}, {"hp_b", "40"}})});
    // Three chests: a plain gold range, a row whose gold is not a number beside diamonds that are,
    // and a row with no gold but both potions at 100 percent.
    texts_["TreasureDropTemplate"] =
        JoinRows({RowText<TreasureDropTemplate>("gold", {{"gold", "10~20"}}),
                  RowText<TreasureDropTemplate>("badGold", {{"gold", "ten"}, {"diamonds", "2"}}),
                  RowText<TreasureDropTemplate>("potions", {{"gold", "0~0"}, {"HP_S", "100"}, {"HP_L", "100"}})});
    LoadRecords();
    manager_ = LevelManager::Instance();
    link_ = world().CreateGameObject("link")->AddComponent<NotingLink>();
    // The one component is passed for both arguments, since it is an engine component and the
    // level's link at once.
    GameHelperLinks::SetLevel(*link_, *link_);
    GameTempDataManager* pools = GameTempDataManager::Instance();
    pools->dropHelmetList = {kNewHelmet};
    pools->totalHelmetWeight = 10;
  }

  // The panel is kept as a handle, which turns false once the object is destroyed. That is how the
  // tests see that the panel has gone, so a raw pointer would not do here.
  DropPanel* NewPanel() {
    DropPanel* panel = PanelManager::Create<DropPanel>(DropPanel::kPath, canvas());
    panel_ = panel;
    return panel;
  }

  // Reads the store inside the callback, not after it. Loot saved only after the opener was called
  // would show here as an old value or -1, even if the store were right by the end of the test.
  ED_Void Done() {
    return [this] {
      ++done_;
      savedAtDone_ = {prefs().GetInt("gold", -1), prefs().GetInt("diamond", -1), prefs().GetInt("level", -1),
                      prefs().GetInt("curExp", -1)};
    };
  }

  // Plays on, answering the panels the loot opens, until `seconds` have passed.
  void Settle(float seconds, bool wear = false) {
    // Advances in steps of 0.1 seconds and answers open panels before each step, because the loot
    // can wait for them. Without the clicks a level-up or a received item could hold back the
    // callback for the whole time.
    for (float t = 0; t < seconds; t += 0.1f) {
      if (d_.Visible("Canvas/ReceivePanel/ok")) {
        ASSERT_TRUE(d_.Click(wear ? "Canvas/ReceivePanel/Equip" : "Canvas/ReceivePanel/ok"));
      }
      if (d_.Visible("Canvas/LevelUpPanel/Continue")) {
        LevelUpPanel* shown = world().Find("Canvas/LevelUpPanel")->GetComponent<LevelUpPanel>();
        // The same panel can still be visible at the next step after its click. Comparing with the
        // last one seen counts it once, while a second panel would count again.
        if (shown != lastLevelUp_.get()) ++levelUpPanels_;
        lastLevelUp_ = shown;
        ASSERT_TRUE(d_.Click("Canvas/LevelUpPanel/Continue"));
      }
      d_.Advance(0.1f);
    }
  }

  LevelManager* manager_ = nullptr;
  NotingLink* link_ = nullptr;
  engine::Handle<DropPanel> panel_;
  int done_ = 0;
  int levelUpPanels_ = 0;
  engine::Handle<LevelUpPanel> lastLevelUp_;
  Saved savedAtDone_;
};

// The row starts from its defaults, which drop nothing, so a case names just the fields it is
// about.
EnemyDropTemplate Enemy(std::function<void(EnemyDropTemplate&)> fill) {
  EnemyDropTemplate row;
  fill(row);
  return row;
}

// The two flags are what the opener reads straight after the roll, while `saved` and
// `levelUpPanels` are checked after the loot has settled.
struct LootCase {
  const char* name;
  int enemyLevel;
  EnemyDropTemplate drop;
  int goldValue = 1;
  int diamondValue = 1;
  // What the player has at the callback, and what the store holds by then.
  Saved saved;
  bool equipFlag = false;
  bool levelUpFlag = false;
  int levelUpPanels = 0;
};

TEST_F(DropPanelTest, AnEnemysLootIsAllAddedAndSavedBeforeTheOpenerIsCalledOnce) {
  const LootCase cases[] = {
      {"3 gold of unit value 5: one unit, 5 gold", 1, Enemy([](auto& r) { r.gold = 3; }), 5, 1, {5, 0, 1, 0}},
      {"25 gold of unit value 10: two units", 1, Enemy([](auto& r) { r.gold = 25; }), 10, 1, {20, 0, 1, 0}},
      {"4 diamonds of unit value 0 count as value 1", 1, Enemy([](auto& r) { r.diamonds = 4; }), 1, 0, {0, 0, 1, 0}},
      {"experience b + a x (level - 1)", 4, Enemy([](auto& r) { r.exp_a = 2; r.exp_b = 3; }), 1, 1, {0, 0, 1, 9}},
      {"a level-up alone waits for its panel", 1, Enemy([](auto& r) { r.exp_b = 25; }), 1, 1, {0, 0, 2, 5}, false, true, 1},
      {"a level-up with equipment: no panel here, both flags", 1,
       Enemy([](auto& r) { r.exp_b = 25; r.helmet = 100; }), 1, 1, {0, 0, 2, 5}, true, true, 0},
  };
  for (const LootCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the keys and reloading puts the player back to level 1 with no gold, diamonds or
    // experience. Otherwise the loot of one case would add to the expected values of the next.
    for (const char* key : {"gold", "diamond", "level", "curExp"}) prefs().DeleteKey(key);
    RecordUtil::LoadData();
    // The manager and the link live through all the cases, so a flag left set by one would satisfy
    // or spoil the next.
    manager_->hasDropEquipEvent = false;
    link_->levelUpEvent = false;
    done_ = levelUpPanels_ = 0;
    GameSetting setting;
    setting.dropGoldValue = c.goldValue;
    setting.dropDiamondValue = c.diamondValue;
    // The unit values have to be installed before the roll. With 25 gold and a value of 10, two
    // units of 10 bring 20 and the remaining 5 is not paid out.
    GameSetting::SetInstance(setting);

    NewPanel()->ShowEnemyDrop(c.enemyLevel, c.drop, Done());
    EXPECT_EQ(manager_->hasDropEquipEvent, c.equipFlag) << "set within the roll";
    EXPECT_EQ(link_->levelUpEvent, c.levelUpFlag) << "set within the roll";
    // Loot that has to be collected must not call back from inside the roll, because the opener
    // reads the flags first.
    EXPECT_EQ(done_, 0);
    Settle(4);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(savedAtDone_, c.saved);
    EXPECT_EQ(levelUpPanels_, c.levelUpPanels);
    EXPECT_FALSE(panel_) << "the panel goes when its loot is in";
  }
}

// With nothing to wait for, the callback comes before ShowEnemyDrop returns, so an opener must be
// ready for it by then. The panel object itself goes with the next frame.
TEST_F(DropPanelTest, NothingDroppedCallsBackWithinTheRoll) {
  NewPanel()->ShowEnemyDrop(3, EnemyDropTemplate{}, Done());
  EXPECT_EQ(done_, 1);
  d_.Frames(1);
  EXPECT_FALSE(panel_);
}

// A key is recorded and the opener called without waiting for the flight. Settling afterwards
// shows that the end of the flight does not call back a second time.
TEST_F(DropPanelTest, ADoorKeyAloneIsHeldCountedOnceAndItsSparkleFliesOn) {
  NewPanel()->ShowEnemyDrop(3, EnemyDropTemplate{}, Done(), "02");
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(RecordUtil::levelData()->doorKeyList, (std::vector<std::string>{"02"}));
  d_.Frames(1);
  EXPECT_FALSE(panel_);
  EXPECT_NE(world().Find("Canvas/DoorKeyDrop02"), nullptr) << "the flight outlives the panel";
  Settle(3);
  EXPECT_EQ(done_, 1);
}

// A lone key calls back at once, so here the gold must keep the callback waiting until it is in
// and saved.
TEST_F(DropPanelTest, ADoorKeyWithOtherLootDoesNotEndTheLootEarly) {
  NewPanel()->ShowEnemyDrop(1, Enemy([](auto& r) { r.gold = 6; }), Done(), "03");
  EXPECT_EQ(done_, 0);
  Settle(3);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(savedAtDone_.gold, 6);
}

TEST_F(DropPanelTest, ALevelUpClosedEarlyStillWaitsForTheExperienceAndShowsTheLevelReached) {
  NewPanel()->ShowEnemyDrop(1, Enemy([](auto& r) { r.exp_b = 25; }), Done());
  d_.Frames(2);
  LevelUpPanel* shown = world().Find("Canvas/LevelUpPanel")->GetComponent<LevelUpPanel>();
  // The target is worked out ahead from the 25 experience on its way: 20 finish level 1, so the
  // panel can announce level 2 while the record still says 1.
  EXPECT_EQ(shown->targetLevel, 2);
  EXPECT_EQ(d_.Text("Canvas/LevelUpPanel/Promote/hp/front"), "100") << "level 1 to 2, though the level is still 1";
  // Two things hold the opener back, the panel and the counting experience. Closing the panel
  // first removes one of them, and the callback must still wait for the other.
  ASSERT_TRUE(d_.Click("Canvas/LevelUpPanel/Continue"));
  d_.Advance(0.5f);
  EXPECT_EQ(done_, 0) << "the experience is still counting";
  EXPECT_EQ(player().level, 1);
  d_.Advance(2);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(savedAtDone_, (Saved{0, 0, 2, 5}));
}

TEST_F(DropPanelTest, TheLevelUpForecastCountsTheExperienceBonus) {
  // 15 experience with a bonus of 1.5 brings 23: enough to leave level 1.
  RecordUtil::extraExpRatio() = 1.5f;
  NewPanel()->ShowEnemyDrop(1, Enemy([](auto& r) { r.exp_b = 15; }), Done());
  d_.Frames(2);
  // Plain 15 experience would stay below the 20 needed and open no panel, so its presence shows
  // that the forecast uses the same bonus as the gain.
  EXPECT_NE(world().Find("Canvas/LevelUpPanel"), nullptr);
  Settle(4);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(savedAtDone_.level, 2);
}

TEST_F(DropPanelTest, WearingTheDroppedItemPutsItOnBeforeTheHeroGoesOn) {
  std::string wornAtDone;
  // This callback reads the worn helmet when it is called. Checking after Settle would also pass
  // if the helmet were put on too late.
  NewPanel()->ShowEnemyDrop(1, Enemy([](auto& r) { r.helmet = 100; }), [&] {
    ++done_;
    wornAtDone = NotingLink::WornHelmet();
  });
  // Ownership comes with the roll and wearing comes with the click on Equip, so the two are
  // checked at different times.
  EXPECT_TRUE(RecordUtil::CheckHasEquip(EquipType::Helmet, kNewHelmet)) << "granted at once";
  Settle(5, /*wear=*/true);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(wornAtDone, kNewHelmet);
  EXPECT_EQ(link_->equipChanges, (std::vector<std::string>{kNewHelmet}));
}

// The one helmet in the list is already owned, so a sure roll still yields nothing. It counts as
// an empty drop: no equipment flag, and the callback comes within the call.
TEST_F(DropPanelTest, AnOwnedPickDropsNothing) {
  RecordUtil::GetNewEquip(EquipType::Helmet, kNewHelmet);
  NewPanel()->ShowEnemyDrop(1, Enemy([](auto& r) { r.helmet = 100; }), Done());
  EXPECT_EQ(done_, 1);
  EXPECT_FALSE(manager_->hasDropEquipEvent);
}

TEST_F(DropPanelTest, AChestDropsGoldInItsRangeAndPotionsHeal) {
  // The amount is random, so the roll is repeated. Each gain is measured from the coins held just
  // before it, with both 10 and 20 allowed.
  for (int i = 0; i < 8; ++i) {
    const int before = RecordUtil::coin();
    NewPanel()->ShowTreasureDrop("gold", Done());
    Settle(3);
    EXPECT_GE(RecordUtil::coin() - before, 10);
    EXPECT_LE(RecordUtil::coin() - before, 20);
  }
  EXPECT_EQ(done_, 8);

  NewPanel()->ShowTreasureDrop("potions", Done());
  Settle(3);
  EXPECT_EQ(done_, 9);
  // Both potions drop at 100 percent, and the link adds their heals up to 70.
  EXPECT_EQ(link_->healed, 20 + 50);
}

// One unreadable cell costs only its own loot: the gold stays 0, the 2 diamonds still arrive, and
// the log quotes the bad text. An unknown chest id counts as an empty drop and calls back at once,
// so the opener is never left waiting.
TEST_F(DropPanelTest, AChestRowThatCannotBeReadDropsWhatItCanAndSaysSo) {
  NewPanel()->ShowTreasureDrop("badGold", Done());
  Settle(3);
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(savedAtDone_.gold, 0);
  EXPECT_EQ(savedAtDone_.diamond, 2);
  EXPECT_TRUE(log_.Contains("\"ten\""));

  NewPanel()->ShowTreasureDrop("noSuchChest", Done());
  EXPECT_EQ(done_, 2);
  EXPECT_TRUE(log_.Contains("noSuchChest"));
}

// Both rules are static functions, so a bare driver is enough and no level or panel is built. For
// units, 25 / 10 is cut to 2, 5 / 10 would be 0 but is raised to 1, a value of 0 counts as 1, and
// amounts of 0 or less give none.
TEST(DropRules, UnitsAndPercentageRolls) {
  engine::testing::Driver d;
  const struct {
    int amount, value, units;
  } units[] = {{25, 10, 2}, {5, 10, 1}, {3, 5, 1}, {9, 1, 9}, {7, 0, 7}, {0, 1, 0}, {-4, 1, 0}};
  for (const auto& u : units) EXPECT_EQ(DropPanel::Units(u.amount, u.value), u.units) << u.amount << " / " << u.value;

  // The roll hits when r is below the percentage: at 5.5 a draw of 0.05 gives 5 and hits, while
  // 0.065 gives 6 and misses. At the ends, 0 percent misses even the lowest draw and 100 percent
  // hits even a draw of 1.
  const struct {
    float percent;
    float draw;  // scripted: r = floor(draw x 100)
    bool hit;
  } rolls[] = {{0, 0, false}, {100, 1, true}, {5.5f, 0.05f, true}, {5.5f, 0.065f, false}, {50, 0.49f, true}, {50, 0.505f, false}};
  for (const auto& r : rolls) {
    d.world().random().Script({r.draw});
    EXPECT_EQ(DropPanel::RollPercent(r.percent), r.hit) << r.percent << " at " << r.draw;
  }
}

}  // namespace
