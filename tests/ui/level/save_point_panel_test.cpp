// The save-point menu from its template: the top bar's style, each of the four ways on half a
// second after its press (the level's callback when the player comes back, also from the
// equipment and skill screens after the menu is gone), and one press only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/player.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/level/leave_panel_fixture.hpp"
#include "ui/level/save_point_panel.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/equip_panel.hpp"
#include "ui/meta/skill_panel.hpp"

namespace {

// Each use wraps the button's name in a std::string, since two C strings can't be joined with +.
constexpr const char* kPanel = "Canvas/SavePointPanel/";

// Only a name and a rect stretched over the whole parent: enough for a screen to open and be found
// by its name.
nlohmann::json BareScreen(const char* name) {
  return {{"name", name}, {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};
}

class SavePointPanelTest : public LeavePanelTest {
 protected:
  // The order matters: the screens' templates and the top bar are there before the menu opens,
  // because the menu sets the bar's style and its buttons open those screens. The hero is handed
  // to the level first too, for the skill screen to act on.
  void SetUp() override {
    AddTemplate(EquipPanel::kPath, BareScreen("EquipPanel"));
    AddTemplate(SkillPanel::kPath, BareScreen("SkillPanel"));
    StartGame();
    engine::Instantiate(world(), "UI/Prefabs/TopPanel", canvas(), false);
    hero_ = world().CreateGameObject("hero")->AddComponent<Player>();
    level_->player = hero_;
    panel_ = PanelManager::Create<SavePointPanel>(SavePointPanel::kPath, canvas(), [this](SavePointPanel* p) {
      p->onCloseCallback = [this] { ++backInLevel_; };
    });
    // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
    // panel_ without checking it again.
    ASSERT_TRUE(panel_);
    d_.Frames(1);
    log_.Clear();  // a bare hero without its tables says so
  }
  // Gives null both when no such object is under the canvas and when it lacks the component.
  template <class T>
  T* Screen(const char* name) {
    engine::GameObject* found = world().Find(std::string("Canvas/") + name);
    return found ? found->GetComponent<T>() : nullptr;
  }

  engine::Handle<Player> hero_;
  engine::Handle<SavePointPanel> panel_;
  int backInLevel_ = 0;
};

TEST_F(SavePointPanelTest, ReturnGoesBackToTheLevelHalfASecondLaterAndIgnoresFurtherPresses) {
  ASSERT_NE(TopPanel::Instance(), nullptr);
  EXPECT_EQ(TopPanel::Instance()->_mStyle, TopPanelStyle::LevelSkill);
  ASSERT_TRUE(d_.Click(kPanel + std::string("Return")));
  EXPECT_EQ(panel_->ccSavePointPanel_Animator()->currentStateName(), SavePointPanel::kOutState);
  // These presses come while the menu is already going. The first choice stands, so none of them
  // may open a screen, start the way home or add a second callback.
  panel_->OnEquipClick();
  panel_->OnHomeClick();
  panel_->OnReturnClick();
  // At 0.4 s nothing has happened yet; at 0.4 + 0.2 = 0.6 s the half second is over.
  d_.Advance(0.4f);
  EXPECT_EQ(backInLevel_, 0);
  d_.Advance(0.2f);
  EXPECT_FALSE(panel_);
  EXPECT_EQ(backInLevel_, 1);
  EXPECT_EQ(Screen<EquipPanel>("EquipPanel"), nullptr);
  // Leaves ample time for the ignored home press to show any late effect.
  d_.Advance(2);
  EXPECT_FALSE(LoadingHome());
}

TEST_F(SavePointPanelTest, TheEquipmentScreenOpensFromTheLevelAndItsCloseLeadsBack) {
  ASSERT_TRUE(d_.Click(kPanel + std::string("equipment")));
  d_.Advance(0.6f);
  EXPECT_FALSE(panel_);
  EquipPanel* screen = Screen<EquipPanel>("EquipPanel");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->fromeType, UIFromType::Level);
  EXPECT_EQ(backInLevel_, 0) << "the level waits for the screen";
  ASSERT_TRUE(screen->onCloseCallback);
  // The menu is already destroyed here, so the screen must hold its own copy of the callback.
  screen->onCloseCallback();
  EXPECT_EQ(backInLevel_, 1) << "the menu's callback outlives the menu";
}

TEST_F(SavePointPanelTest, TheSkillScreenShowsTheHerosChainUntilItCloses) {
  ASSERT_TRUE(d_.Click(kPanel + std::string("Skill")));
  d_.Advance(0.6f);
  SkillPanel* screen = Screen<SkillPanel>("SkillPanel");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->fromType, UIFromType::Level);
  // The hero attacks by itself only while the skill screen is open; closing it has to switch the
  // mode off as well as return to the level.
  EXPECT_TRUE(hero_->isAutoAttackMode);
  screen->onCloseCallback();
  EXPECT_FALSE(hero_->isAutoAttackMode);
  EXPECT_EQ(backInLevel_, 1);
}

TEST_F(SavePointPanelTest, HomeLeavesTheLevelWithoutCallingItBack) {
  ASSERT_TRUE(d_.Click(kPanel + std::string("home")));
  // A return press after home must not bring the level back.
  panel_->OnReturnClick();
  d_.Advance(0.6f);
  EXPECT_TRUE(LoadingHome());
  EXPECT_TRUE(WentHome());
  EXPECT_EQ(backInLevel_, 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
