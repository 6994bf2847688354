// The home scene: what coming home sets up, the start button with and without energy, the
// skill button's stand sequence there and back, the other screens the buttons open, and the
// taps that must be ignored while the scene is leaving or a sequence runs.
#include <string>

#include "framework/helpers/game_helper.hpp"
#include "level/camera/camera_manager.hpp"
#include "tests/ui/meta/home_fixture.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/draw_panel.hpp"
#include "ui/meta/equip_panel.hpp"
#include "ui/meta/home_panel.hpp"
#include "ui/meta/shop_panel.hpp"
#include "ui/meta/skill_panel.hpp"

namespace {

using home_test::HomeTest;

constexpr const char* kPanel = "Canvas/HomePanel/";

// The tests drive the scene through taps and fixed time steps, then read stands, camera and
// panels. The delays they step over belong to the sequences, so changing a sequence's timing means
// changing the steps here.
class HomeScreen : public HomeTest {
 protected:
  CameraMode Camera() { return CameraManager::Instance()->mode(); }
  // A stand that isn't found counts as not shown. Only the stand's own active flag is read, not
  // its parents'.
  bool StandShown(const char* name) {
    engine::Transform* stand = home()->transform()->Find(name);
    return stand && stand->gameObject()->activeSelf();
  }
  // True means the tap was delivered, not that the button acted: during a running sequence it
  // returns true and nothing opens.
  bool Click(const char* button) { return d_.Click(std::string(kPanel) + button); }
};

TEST_F(HomeScreen, ComingHomePutsTheHeroOnItsStandWithTheMusicThePanelTheCameraAndTheTopBar) {
  // Has to be set before GoHome(), because the scene reads the saved values as it comes in.
  prefs().SetInt("gold", 230);
  GoHome();
  EXPECT_EQ(RecordUtil::coin(), 230) << "the records are read again";
  EXPECT_EQ(ModelStand(), "HomeStand");
  // Local to the stand's "PlayerPos", so zero means the hero stands exactly on its mark.
  EXPECT_EQ(model()->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(StandShown("SkillStand"));
  EXPECT_GE(d_.audio().Count("Audio/BGM/homeBgm"), 1);
  for (const char* button : {"StartBtn", "SkillBtn", "EquipBtn", "ShopBtn", "GachaBtn"}) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(d_.Visible(std::string(kPanel) + button));
  }
  EXPECT_EQ(Camera(), CameraMode::HomeRole);
  TopPanel* top = TopPanel::Instance();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->_mStyle, TopPanelStyle::Home);
  EXPECT_TRUE(top->_isUpdateEnergy) << "energy recovers at home";
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(HomeScreen, TheStartButtonLoadsTheLevelOnlyWithEnergyAndSpendsNone) {
  struct Case {
    int energy;
    bool loads;
  };
  // All cases share one world. The case that loads comes last because it ends in the level scene,
  // and the negative energy shows that the check isn't just a test for zero.
  for (const Case c : {Case{0, false}, Case{-2, false}, Case{1, true}}) {
    SCOPED_TRACE(c.energy);
    prefs().SetInt("energy", c.energy);
    GoHome();
    // The recorders keep everything since the world began. Without clearing them, the second round
    // would count the first round's tap and the animation check could see an old entry.
    d_.platform().Clear();
    d_.animator().Clear();
    ASSERT_TRUE(Click("StartBtn"));
    EXPECT_EQ(Events("StartBtnClick"), 1) << "sent with or without energy";
    EXPECT_EQ(d_.Text("Canvas/Tips/text").value_or(""), c.loads ? "" : "体力不足");
    EXPECT_EQ(d_.animator().HasEntered("HomePanel", "HomePanel_out"), c.loads);
    // The load starts between 0.25 s and 0.35 s after the tap, which leaves the panel time for its
    // out animation.
    d_.Advance(0.25f);
    EXPECT_FALSE(GameHelper::loadingSceneRunning()) << "the panel plays out first";
    d_.Advance(0.1f);
    EXPECT_EQ(GameHelper::loadingSceneRunning(), c.loads);
    // Compared with the starting value, also after an accepted start: this button only checks
    // energy and doesn't deduct it.
    EXPECT_EQ(RecordUtil::energy(), c.energy);
    if (c.loads) {
      ASSERT_TRUE(d_.RunUntil([&] { return world().activeSceneName() == "LevelScene"; }, 5));
    }
  }
}

TEST_F(HomeScreen, AnAcceptedStartIgnoresEveryButtonUntilTheLevelComesIn) {
  prefs().SetInt("energy", 3);
  GoHome();
  ASSERT_TRUE(Click("StartBtn"));
  d_.Advance(0.1f);
  // Results are dropped on purpose: what matters is that no second event, screen or scene load
  // follows while the accepted start is pending.
  for (const char* button : {"StartBtn", "SkillBtn", "EquipBtn", "GachaBtn"}) Click(button);
  d_.Advance(0.5f);
  EXPECT_EQ(Events("StartBtnClick"), 1);
  EXPECT_EQ(Events("SkillBtnClick"), 0);
  EXPECT_EQ(world().FindObjectOfType<EquipPanel>(), nullptr);
  EXPECT_EQ(world().FindObjectOfType<DrawPanel>(), nullptr);
  ASSERT_TRUE(d_.RunUntil([&] { return world().activeSceneName() == "LevelScene"; }, 5));
  EXPECT_EQ(Errors(), std::vector<std::string>{}) << "one scene load, no refused second one";
}

TEST_F(HomeScreen, TheSkillButtonTakesTheHeroToTheSkillStandAndTheCloseBringsItBack) {
  GoHome();
  // Forgets the animations of coming home, so the entries checked below belong to this tap.
  d_.animator().Clear();
  ASSERT_TRUE(Click("SkillBtn"));
  EXPECT_EQ(Events("SkillBtnClick"), 1);
  EXPECT_FALSE(home()->_homePanel->gameObject()->activeSelf());
  EXPECT_TRUE(d_.animator().HasEntered("Swordsman", "Player_jump01"));

  // The way there has three marks after the tap: at 0.5 s the skill stand appears and the camera
  // turns, at 1.0 s the hero changes stands and the screen opens, and by 2.0 s the chain plays.
  // Between the first two both stands are shown, so the hero is never on a hidden one.
  d_.Advance(0.4f);
  EXPECT_FALSE(StandShown("SkillStand"));
  d_.Advance(0.1f);  // 0.5 s
  EXPECT_TRUE(StandShown("SkillStand"));
  EXPECT_EQ(Camera(), CameraMode::SkillRole);
  EXPECT_EQ(ModelStand(), "HomeStand");
  EXPECT_EQ(world().FindObjectOfType<SkillPanel>(), nullptr);

  d_.Advance(0.5f);  // 1.0 s
  EXPECT_FALSE(StandShown("HomeStand"));
  EXPECT_EQ(ModelStand(), "SkillStand");
  EXPECT_TRUE(d_.animator().HasEntered("Swordsman", "Player_jump02"));
  SkillPanel* screen = world().FindObjectOfType<SkillPanel>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->fromType, UIFromType::Home);
  EXPECT_FALSE(model()->isAutoAttackMode);

  d_.Advance(1.0f);  // 2.0 s
  EXPECT_TRUE(model()->isAutoAttackMode) << "the model plays its chain while the screen is open";

  // Both jumps were already played on the way there; without clearing, the checks for the way back
  // would pass on the old entries.
  d_.animator().Clear();
  ASSERT_TRUE(d_.Click("Canvas/SkillPanel/CloseBtn"));
  EXPECT_FALSE(model()->isAutoAttackMode);
  EXPECT_EQ(TopPanel::Instance()->_mStyle, TopPanelStyle::Home);
  EXPECT_TRUE(d_.animator().HasEntered("HomePanel", "HomePanel_in"));
  EXPECT_TRUE(d_.animator().HasEntered("Swordsman", "Player_jump01"));
  // The way back mirrors the way there: the home stand appears at 0.5 s, and only at 1.0 s does
  // the hero move over and the skill stand disappear.
  d_.Advance(0.5f);
  EXPECT_TRUE(home()->_homePanel->gameObject()->activeSelf());
  EXPECT_TRUE(StandShown("HomeStand"));
  EXPECT_EQ(Camera(), CameraMode::HomeRole);
  EXPECT_EQ(ModelStand(), "SkillStand");
  d_.Advance(0.5f);
  EXPECT_FALSE(StandShown("SkillStand"));
  EXPECT_EQ(ModelStand(), "HomeStand");
  EXPECT_EQ(model()->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(d_.animator().HasEntered("Swordsman", "Player_jump02"));
}

TEST_F(HomeScreen, TheButtonsWaitForTheCloseSequenceSoTheStandsComeInTheirOrder) {
  GoHome();
  ASSERT_TRUE(Click("SkillBtn"));
  // After 1.0 s, so the screen is open and can be closed.
  d_.Advance(1.2f);
  ASSERT_TRUE(d_.Click("Canvas/SkillPanel/CloseBtn"));
  d_.Advance(0.6f);  // the home panel shows again, the model is still on the skill stand
  ASSERT_TRUE(Click("SkillBtn"));
  ASSERT_TRUE(Click("EquipBtn"));
  // 2.1 s after the close, long enough for a wrongly accepted tap to have moved the hero or opened
  // a screen.
  d_.Advance(1.5f);
  EXPECT_EQ(Events("SkillBtnClick"), 1);
  EXPECT_EQ(world().FindObjectOfType<EquipPanel>(), nullptr);
  EXPECT_EQ(ModelStand(), "HomeStand");
  EXPECT_FALSE(StandShown("SkillStand"));
  EXPECT_EQ(Camera(), CameraMode::HomeRole);

  ASSERT_TRUE(Click("SkillBtn")) << "once the sequence is over the buttons work again";
  EXPECT_EQ(Events("SkillBtnClick"), 2);
}

TEST_F(HomeScreen, AScreenClosedBeforeTheChainStartsLeavesTheModelAtRest) {
  GoHome();
  ASSERT_TRUE(Click("SkillBtn"));
  // The screen opens at 1.0 s and the chain starts later, so this close falls between the two.
  d_.Advance(1.1f);
  ASSERT_TRUE(d_.Click("Canvas/SkillPanel/CloseBtn"));
  // Runs to 2.6 s after the first tap, past the point where the chain would have started. A
  // delayed start that survived the close would switch the mode on here.
  d_.Advance(1.5f);
  EXPECT_FALSE(model()->isAutoAttackMode);
  EXPECT_EQ(ModelStand(), "HomeStand");
}

TEST_F(HomeScreen, AfterTheEquipmentScreenClosesTheModelWearsWhatIsSet) {
  GoHome();
  ASSERT_TRUE(Click("EquipBtn"));
  EXPECT_EQ(Events("EquipBtnClick"), 1);
  EquipPanel* screen = world().FindObjectOfType<EquipPanel>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->fromeType, UIFromType::Home);
  // The sword is changed in the records while the screen is open, without using its widgets, so
  // the model can only pick it up from the records on closing.
  RecordUtil::GetNewEquip(EquipType::Arms, "1003");
  RecordUtil::SetCurEquip(EquipType::Arms, "1003");
  ASSERT_TRUE(d_.Click("Canvas/EquipPanel/bg/x"));
  d_.Advance(0.5f);
  EXPECT_EQ(world().FindObjectOfType<EquipPanel>(), nullptr);
  engine::Transform* sword = model()->transform()->Find("Swordsman/sword/Sword03");
  ASSERT_NE(sword, nullptr);
  EXPECT_TRUE(sword->gameObject()->activeSelf());
  // The previous sword must be hidden as well, or the model would show two at once.
  EXPECT_FALSE(model()->transform()->Find("Swordsman/sword/Sword01")->gameObject()->activeSelf());
}

TEST_F(HomeScreen, TheShopAndGachaButtonsOpenTheirScreens) {
  GoHome();
  ASSERT_TRUE(Click("ShopBtn"));
  ShopPanel* shop = world().FindObjectOfType<ShopPanel>();
  ASSERT_NE(shop, nullptr);
  // Equal counts mean the launch events are the only ones sent so far, whatever name a shop event
  // might have had.
  EXPECT_EQ(d_.platform().Count("AnalyticsCustom"), Events("GameLaunch")) << "the shop button sends no event";
  world().Destroy(shop->gameObject());  // the shop covers the home panel
  d_.Frames(1);
  ASSERT_TRUE(Click("GachaBtn"));
  EXPECT_NE(world().FindObjectOfType<DrawPanel>(), nullptr);
  EXPECT_EQ(Events("GachaBtnClick"), 1);
}

TEST_F(HomeScreen, ATapOnThePanelsBackgroundClosesTheSettingsDropDown) {
  GoHome();
  TopPanel* top = TopPanel::Instance();
  top->ToggleSetting();
  d_.Advance(0.3f);
  // Makes sure the drop-down is open first; otherwise the closed state after the tap would prove
  // nothing.
  ASSERT_TRUE(top->_isSettingOn);
  d_.Tap({360, 700});  // over the panel, between the title and the buttons
  EXPECT_FALSE(top->_isSettingOn);
  // The tap must reach the background alone and not a button as well.
  EXPECT_EQ(Events("SkillBtnClick") + Events("StartBtnClick"), 0);
}

}  // namespace
