// The level's small screens: the key bar, the mini-map toggle, the tips pop-up that ShowTips
// opens, and the gacha offer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/records/level_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"
#include "ui/level/jump_panel.hpp"
#include "ui/level/keys_panel.hpp"
#include "ui/level/mini_map_panel.hpp"
#include "ui/level/tips_panel.hpp"
#include "ui/meta/draw_panel.hpp"

namespace {

// Adds no table text of its own before loading, unlike the level-up tests.
class LevelScreens : public LevelScreenTest {
 protected:
  void SetUp() override { LoadRecords(); }
};

// A key bar with icons for the treasure key and door keys 02 and 04 only.
nlohmann::json KeyBar() {
  nlohmann::json icons = nlohmann::json::array();
  // The icons start inactive, so an active one was switched on by RefreshShow. There is none for
  // 03, which lets a case hold a key that has no icon.
  for (const char* id : {"01", "02", "04"})
    icons.push_back({{"name", std::string("key_") + id}, {"active", false}, {"rect", {{"sizeDelta", {56, 56}}}},
                     {"components", {{{"type", "Image"}}}}});
  return {{"name", "KeysPanel"}, {"rect", nlohmann::json::object()}, {"components", {{{"type", "KeysPanel"}}}},
          {"children", {{{"name", "keybg"}, {"rect", nlohmann::json::object()}, {"children", icons}}}}};
}

TEST_F(LevelScreens, TheKeyBarShowsOneIconPerKeyKindHeld) {
  AddTemplate("Test/KeyBar", KeyBar());
  KeysPanel* bar = engine::Instantiate(world(), "Test/KeyBar", canvas(), false)->GetComponent<KeysPanel>();
  const struct {
    const char* name;
    int treasureKeys;
    std::vector<std::string> doorKeys;
    std::vector<std::string> shown;  // empty: the bar is hidden
  } cases[] = {
      {"no key: hidden", 0, {}, {}},
      {"two treasure keys, door keys 02 and 03 without an icon for 03", 2, {"02", "03"}, {"key_01", "key_02"}},
      {"door keys only, in the order got", 0, {"04", "02"}, {"key_02", "key_04"}},
      {"only a door key without an icon: hidden", 0, {"07"}, {}},
  };
  // One bar serves all the cases, so RefreshShow must also switch icons off: key_01, shown in the
  // second case, has to be gone in the third.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordUtil::levelData()->treasureKeyNum = c.treasureKeys;
    RecordUtil::levelData()->doorKeyList = c.doorKeys;
    bar->RefreshShow();
    // The list stays empty when the background is hidden, whatever the icons' own flags say. Icons
    // are collected in child order, so door keys held as 04, 02 read back as key_02, key_04.
    std::vector<std::string> shown;
    if (d_.Visible("Canvas/KeysPanel/keybg"))
      for (engine::Transform* icon : world().Find("Canvas/KeysPanel/keybg")->transform()->children())
        if (icon->gameObject()->activeSelf()) shown.push_back(icon->gameObject()->name());
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(LevelScreens, TheMiniMapFoldsAwayAndOpensAgainOnPresses) {
  AddTemplate("Test/MiniMap", nlohmann::json::parse(R"({"name": "MiniMapPanel", "rect": {"sizeDelta": [150, 150]},
      "components": [{"type": "MiniMapPanel"}, {"type": "Image"}, {"type": "Animator", "controller": "UI/Animators/MiniMapPanel"}],
      "children": [{"name": "Inner", "rect": {}}]})"));
  MiniMapPanel* map = engine::Instantiate(world(), "Test/MiniMap", canvas(), false)->GetComponent<MiniMapPanel>();
  d_.Frames(1);
  EXPECT_TRUE(map->_isOpen);
  ASSERT_TRUE(d_.Click("Canvas/MiniMapPanel"));
  // The flag and the animator state both change with the press itself; no time is advanced between
  // the two presses.
  EXPECT_FALSE(map->_isOpen);
  EXPECT_EQ(map->mAnimator->currentStateName(), "MiniMappannel_out");
  ASSERT_TRUE(d_.Click("Canvas/MiniMapPanel"));
  EXPECT_TRUE(map->_isOpen);
  EXPECT_EQ(map->mAnimator->currentStateName(), "MiniMappannel_in");
}

TEST_F(LevelScreens, ShowTipsShowsOneTipAtATimeUntilItsAnimationEnds) {
  // Has to come before the first ShowTips, since it makes TipsPanel the one that shows the tips.
  TipsPanel::UseForTips();
  GameHelper::ShowTips("体力不足");
  d_.Frames(1);
  ASSERT_EQ(d_.Text("Canvas/Tips/text"), "体力不足");
  GameHelper::ShowTips("第二条");
  d_.Frames(1);
  EXPECT_EQ(d_.Text("Canvas/Tips/text"), "体力不足") << "a tip while one shows is dropped";
  // The second tip was dropped, not queued: once the first has ended, no tip object is left.
  d_.Advance(2.2f);
  EXPECT_EQ(world().Find("Canvas/Tips"), nullptr) << "gone at the end of its animation";
  GameHelper::ShowTips("第三条");
  d_.Frames(1);
  EXPECT_EQ(d_.Text("Canvas/Tips/text"), "第三条");
  // Removed from elsewhere (a scene change): later tips still show.
  world().Destroy(world().Find("Canvas/Tips"));
  // The frame lets the destruction take effect before the next tip is asked for. A tip removed
  // this way never reaches the end of its animation, and that must not block the later ones.
  d_.Frames(1);
  GameHelper::ShowTips("第四条");
  d_.Frames(1);
  EXPECT_EQ(d_.Text("Canvas/Tips/text"), "第四条");
}

TEST_F(LevelScreens, TheGachaOfferGoesToTheGachaOrFadesAway) {
  // A bare object is enough here, as the test only checks that the gacha screen appears under the
  // canvas.
  AddTemplate(DrawPanel::kPath, nlohmann::json::parse(R"({"name": "DrawPanel", "rect": {}})"));
  int jumps = 0;
  engine::GameObject* asker = world().CreateGameObject("asker");
  // Counts the jump events, so the test can tell that cancel sends none and ok sends exactly one.
  // The listener is tied to the asker object and writes to a local of this test.
  ListenerManager::Instance()->Register(ListenerType::JumpToDrawPanel, EventMgr(asker, EventMgr::Function([&](const EventParams&) { ++jumps; })));

  engine::Handle<JumpPanel> offer(PanelManager::Create<JumpPanel>(JumpPanel::kPath, canvas()));
  d_.Frames(1);
  ASSERT_TRUE(d_.Click("Canvas/JumpPanel/cancel"));
  EXPECT_EQ(offer->mAnimator->currentStateName(), JumpPanel::kOutState);
  // Cancel plays the out animation first, so the offer needs time to go.
  d_.Advance(0.5f);
  EXPECT_FALSE(offer);
  EXPECT_EQ(jumps, 0);

  // The handle is empty by now and is used again for a second offer, because the first one went
  // with the cancel.
  offer = PanelManager::Create<JumpPanel>(JumpPanel::kPath, canvas());
  d_.Frames(1);
  ASSERT_TRUE(d_.Click("Canvas/JumpPanel/ok"));
  // Checked with no time advanced after the click: unlike cancel, ok removes the offer at once.
  EXPECT_FALSE(offer);
  EXPECT_NE(world().Find("Canvas/DrawPanel"), nullptr);
  EXPECT_EQ(jumps, 1);
}

}  // namespace
