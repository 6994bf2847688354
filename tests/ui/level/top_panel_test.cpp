// The top bar from its template: energy recovery on an injected wall clock, the five styles,
// the value texts, the settings drop-down, the shop buttons, and the bar as the one live
// instance.
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "data/config/player_base_template.hpp"
#include "data/records/time_util.hpp"
#include "engine/anim/animator.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/mini_map_panel.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/shop_panel.hpp"

namespace {

// The stored clock counts in units of 100 nanoseconds, ten million to the second.
constexpr std::int64_t kSecond = 10'000'000;
constexpr const char* kBar = "Canvas/TopPanel";

class TopPanelTest : public LevelScreenTest {
 protected:
  // The table text goes in before the records load, and the bar is fetched through Instance()
  // because instantiating the template is what registers it.
  void SetUp() override {
    // 20 experience to leave level 1.
    texts_["PlayerBaseTemplate"] = RowText<PlayerBaseTemplate>("exp", {{"value_a", "15"}, {"value_b", "20"}});
    LoadRecords();
    engine::Instantiate(world(), "UI/Prefabs/TopPanel", canvas(), false);
    bar_ = TopPanel::Instance();
    ASSERT_NE(bar_, nullptr);
    d_.Frames(1);
  }

  // This clock moves only when a test advances it, so a stamp computed by Ago() after a call can
  // be compared for exact equality with the one the bar stored.
  engine::FixedWallClock& clock() { return *world().services().fixedWallClock(); }
  std::int64_t Now() { return TimeUtil::Now(); }
  // The default tells a key that was never written from a stored empty text, which stands for a
  // stopped clock.
  std::string Clock() { return prefs().GetString(RecordUtil::kEnergyProduceTimeKey, "<none>"); }
  void SetClock(const std::string& text) { prefs().SetString(RecordUtil::kEnergyProduceTimeKey, text); }
  void SetClockAgo(int seconds) { SetClock(std::to_string(Now() - seconds * kSecond)); }
  std::string Ago(int seconds) { return std::to_string(Now() - seconds * kSecond); }
  // Wall clock and game time move on together, in frames of a quarter second.
  void Pass(int seconds) {
    // Both clocks must move: the age of the stored stamp grows with the wall clock, while the
    // bar's checks once a second run on game time. A quarter is exact in binary, so long passes
    // gather no drift.
    for (int i = 0; i < seconds * 4; ++i) {
      clock().AdvanceSeconds(0.25);
      d_.Advance(0.25f);
    }
  }
  bool CountdownShown() { return d_.Visible(std::string(kBar) + "/strength/time"); }
  std::string Countdown() { return d_.Text(std::string(kBar) + "/strength/time").value_or("?"); }
  std::string SetState() { return bar_->_settingBgAnimator->currentStateName(); }

  TopPanel* bar_ = nullptr;
};

struct RecoveryCase {
  const char* name;
  int energy;
  // A negative number puts the stamp into the future.
  std::optional<int> clockAgo;  // seconds; none: the text below
  const char* clockText;
  int energyAfter;
  std::optional<int> clockAgoAfter;  // none: the text below
  const char* clockTextAfter;
  bool countdownShown;
  const char* countdown;  // when shown
};

// One point takes ten seconds. A stamp 25 s old therefore gives two points and is moved on to 5 s
// ago, keeping the remainder. At 38 of 40 a stamp 300 s old is worth thirty points, but only two
// fit, and the stamp is emptied.
TEST_F(TopPanelTest, RecoveryTurnsTheClockIntoEnergyOnceASecond) {
  const RecoveryCase cases[] = {
      {"below the cap: two points, the remainder kept", 30, 25, "", 32, 5, "", true, "00:00"},
      {"part of a period: nothing yet", 30, 9, "", 30, 9, "", true, "00:01"},
      {"the grant fills the bar: the clock stops", 38, 300, "", 40, std::nullopt, "", false, ""},
      {"above the cap: the clock stops", 45, 3, "", 45, std::nullopt, "", false, ""},
      {"no clock: nothing", 30, std::nullopt, "", 30, std::nullopt, "", true, "--"},
      {"a clock that is no number starts again now", 30, std::nullopt, "12ab", 30, 0, "", true, "--"},
      {"a clock in the future starts again now", 30, -600, "", 30, 0, "", true, "--"},
  };
  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordUtil::energy() = c.energy;
    SetClock(c.clockAgo ? Ago(*c.clockAgo) : c.clockText);
    // The text is shown and set to a marker first, so a "--" found afterwards proves that the
    // check wrote no countdown.
    bar_->_energyTimeText->gameObject()->SetActive(true);
    bar_->_energyTimeText->text = "--";
    // Switching recovery on runs a check at once; the results are read without a frame in between.
    bar_->SetIsUpdateEnergyRecovery(true);
    EXPECT_EQ(RecordUtil::energy(), c.energyAfter);
    EXPECT_EQ(Clock(), c.clockAgoAfter ? Ago(*c.clockAgoAfter) : c.clockTextAfter);
    EXPECT_EQ(CountdownShown(), c.countdownShown);
    if (c.countdownShown) {
      EXPECT_EQ(Countdown(), c.countdown);
    }
    // Switched off so that the next case starts with a fresh switch-on and its immediate check.
    bar_->SetIsUpdateEnergyRecovery(false);
  }
}

// The first check grants two points, shows "00:00" and leaves 5 s on the clock. One second later 6
// of 10 have gone, hence "00:04"; five more make 11, which brings the third point.
TEST_F(TopPanelTest, TheCountdownRunsOnAndPointsComeEachPeriod) {
  RecordUtil::energy() = 30;
  SetClockAgo(25);
  bar_->SetIsUpdateEnergyRecovery(true);
  ASSERT_EQ(RecordUtil::energy(), 32);
  EXPECT_EQ(Countdown(), "00:00");
  Pass(1);
  EXPECT_EQ(Countdown(), "00:04");
  Pass(5);
  EXPECT_EQ(RecordUtil::energy(), 33);
  EXPECT_EQ(prefs().GetInt(RecordUtil::kEnergyKey, -1), 33) << "each grant is written";
}

// The ninth second plus two fills the bar and stops the clock. Had it kept running, the 600 s at
// full would count as sixty points and undo the spending at once. Instead 3 s after the spending
// give nothing, and 11 s give one point.
TEST_F(TopPanelTest, EnergySpentAfterTheBarStoodFullIsNotGivenBackAtOnce) {
  RecordUtil::energy() = 39;
  SetClockAgo(9);
  bar_->SetIsUpdateEnergyRecovery(true);
  Pass(2);
  ASSERT_EQ(RecordUtil::energy(), 40);
  // The bar stands full for ten minutes, then a level costs five points.
  Pass(600);
  RecordUtil::SetCurEnergy(35);
  Pass(3);
  EXPECT_EQ(RecordUtil::energy(), 35);
  Pass(8);
  EXPECT_EQ(RecordUtil::energy(), 36) << "a fresh period from the spending";
}

// The fill comes from outside the recovery, so the stamp has to be cleared within the next second
// although no point was granted by it.
TEST_F(TopPanelTest, ABarFilledByAPurchaseStopsItsClock) {
  RecordUtil::energy() = 30;
  SetClockAgo(2);
  bar_->SetIsUpdateEnergyRecovery(true);
  RecordUtil::SetCurEnergy(40);
  Pass(1);
  EXPECT_EQ(Clock(), "");
}

struct StyleCase {
  TopPanelStyle style;
  const char* state;  // the bar's animator state afterwards
  bool homeEnergy, mapEnergy, settings;
  // A "-" means that the style must leave this text as it was.
  const char* homeText;
  const char* mapText;
};

// The home text is the bare number, while the map text pads the energy to two digits and adds the
// cap, "05/40". Three styles share one animator state and differ from the others in showing
// neither energy nor settings.
TEST_F(TopPanelTest, EachStyleShowsItsPartsAndWritesItsEnergyText) {
  RecordUtil::energy() = 5;
  RecordUtil::coin() = 12345;
  RecordUtil::diamond() = 7;
  const StyleCase cases[] = {
      {TopPanelStyle::Home, "TopPanel_Home", true, false, true, "5", "-"},
      {TopPanelStyle::Map, "TopPanel_map", false, true, false, "-", "05/40"},
      {TopPanelStyle::Fight, "TopPanel_Fight", false, false, false, "-", "-"},
      {TopPanelStyle::NoSetting, "TopPanel_Fight", false, false, false, "-", "-"},
      {TopPanelStyle::LevelSkill, "TopPanel_Fight", false, false, false, "-", "-"},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.state);
    // Reset in every round; otherwise a text left from an earlier style could pass for one written
    // now.
    bar_->_homeEnergyText->text = "-";
    bar_->_mapEnergyText->text = "-";
    bar_->SetStyle(c.style);
    d_.Frames(1);
    EXPECT_EQ(bar_->gameObject()->GetComponent<engine::Animator>()->currentStateName(), c.state);
    EXPECT_EQ(d_.Visible(std::string(kBar) + "/strength"), c.homeEnergy);
    EXPECT_EQ(d_.Visible(std::string(kBar) + "/strength_map"), c.mapEnergy);
    EXPECT_EQ(d_.Visible(std::string(kBar) + "/Set_W"), c.settings);
    EXPECT_EQ(bar_->_homeEnergyText->text, c.homeText);
    EXPECT_EQ(bar_->_mapEnergyText->text, c.mapText);
    EXPECT_EQ(d_.Text(std::string(kBar) + "/gold/number"), "12345");
    EXPECT_EQ(d_.Text(std::string(kBar) + "/diamonds/number"), "7");
    EXPECT_EQ(bar_->transform(), canvas()->children().back()) << "drawn above its siblings";
  }
  // Energy above the cap is written as it is, neither clamped to 40 nor cut to two digits.
  RecordUtil::energy() = 140;
  bar_->SetStyle(TopPanelStyle::Map);
  EXPECT_EQ(bar_->_mapEnergyText->text, "140/40");
}

TEST_F(TopPanelTest, TheLevelStylesShowAndHideTheLevelsMiniMapWhileItLives) {
  LevelManager* manager = LevelManager::Instance();
  engine::GameObject* map = world().CreateGameObject("MiniMapPanel", canvas());
  manager->miniMapPanel = map->AddComponent<MiniMapPanel>();
  bar_->SetStyle(TopPanelStyle::LevelSkill);
  EXPECT_FALSE(map->activeSelf());
  bar_->SetStyle(TopPanelStyle::Map);
  EXPECT_TRUE(map->activeSelf());
  // The scene that held the map goes; the manager lives on.
  world().Destroy(map);
  d_.Frames(1);
  // The manager outlives the map, so both the hiding and the showing style must cope with a handle
  // whose object has been destroyed.
  bar_->SetStyle(TopPanelStyle::LevelSkill);
  bar_->SetStyle(TopPanelStyle::Map);
  EXPECT_FALSE(manager->miniMapPanel);
}

// The fill is the experience divided by the 20 needed, 5 giving 0.25, and stops at 1 so that 35
// does not stretch the bar past its frame. Only the x scale may change.
TEST_F(TopPanelTest, TheExperienceBarFillsTowardsTheLevelsNeed) {
  const struct {
    int exp;
    float fill;
  } cases[] = {{0, 0.0f}, {5, 0.25f}, {20, 1.0f}, {35, 1.0f}};
  for (const auto& c : cases) {
    player().curExp = c.exp;
    bar_->UpdateExp();
    EXPECT_FLOAT_EQ(bar_->_expTran->localScale().x, c.fill) << c.exp;
    EXPECT_FLOAT_EQ(bar_->_expTran->localScale().y, 1.0f);
  }
  player().level = 12;
  bar_->UpdatePlayerLevel();
  EXPECT_EQ(d_.Text(std::string(kBar) + "/exp/lv/level"), "12");
}

TEST_F(TopPanelTest, TheSettingsButtonTogglesTheDropDownAndHideSettingClosesIt) {
  ListenerManager* bus = ListenerManager::Instance();
  bus->Trigger(ListenerType::HideSetting);
  d_.Frames(1);
  EXPECT_EQ(SetState(), "set_closed") << "closed: nothing plays";
  ASSERT_TRUE(d_.Click(std::string(kBar) + "/Set_W/set_bg/set_button"));
  EXPECT_TRUE(bar_->_isSettingOn);
  EXPECT_EQ(SetState(), "set_in");
  bus->Trigger(ListenerType::HideSetting);
  EXPECT_FALSE(bar_->_isSettingOn);
  EXPECT_EQ(SetState(), "set_out");
  // The drop-down is closed here, so the first click opens it and the second closes it again.
  ASSERT_TRUE(d_.Click(std::string(kBar) + "/Set_W/set_bg/set_button"));
  ASSERT_TRUE(d_.Click(std::string(kBar) + "/Set_W/set_bg/set_button"));
  EXPECT_EQ(SetState(), "set_out");
  bar_->SetStyle(TopPanelStyle::NoSetting);
  EXPECT_FALSE(d_.Visible(std::string(kBar) + "/Set_W"));
}

TEST_F(TopPanelTest, ThePlusButtonsOpenTheShop) {
  AddTemplate(ShopPanel::kPath, nlohmann::json::parse(R"({"name": "ShopPanel", "rect": {}})"));
  for (const char* add : {"/gold/add", "/diamonds/add", "/strength/add"}) {
    SCOPED_TRACE(add);
    ASSERT_TRUE(d_.Click(std::string(kBar) + add));
    engine::GameObject* shop = world().Find("Canvas/ShopPanel");
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->GetComponent<ShopPanel>(), nullptr);
    // Each button must open a shop of its own; one left standing would satisfy the lookup for the
    // next button.
    world().Destroy(shop);
    d_.Frames(1);
  }
}

// The instance follows the bar created last. When that one goes the instance becomes null,
// although the first bar still stands on the canvas, so callers must not count on falling back to
// it.
TEST_F(TopPanelTest, AGoneBarIsNoLongerTheInstanceNorRefreshed) {
  engine::Instantiate(world(), "UI/Prefabs/TopPanel", canvas(), false);
  TopPanel* second = TopPanel::Instance();
  EXPECT_NE(second, bar_) << "the bar made last";
  world().Destroy(second->gameObject());
  d_.Frames(1);
  EXPECT_EQ(TopPanel::Instance(), nullptr);
  RecordUtil::TopBar().UpdateGold();  // reaches nothing gone
  // A destroyed bar has to have left the bus by now, or this event would call into a dead object.
  ListenerManager::Instance()->Trigger(ListenerType::HideSetting);
  SUCCEED();
}

}  // namespace
