// The level-up panel from its template: which rows a level shows and how they count, the
// level an opener names, and the close through the closing animation.
#include <string>

#include <gtest/gtest.h>

#include "data/config/player_base_template.hpp"
#include "engine/core/object.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"
#include "ui/level/level_up_panel.hpp"

namespace {

// What a row shows: hidden, or its front and gain texts and whether the gain still shows.
struct RowSeen {
  // The defaults describe a hidden row, so an empty {} in a case table demands that the row is not
  // visible.
  bool shown = false;
  std::string front;
  std::string after;
  bool gainShown = false;
  bool operator==(const RowSeen&) const = default;
};

class LevelUpPanelTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    // hp 100 + 10 per level, attack 6 + 3 per level, critical 5 at every level.
    texts_["PlayerBaseTemplate"] =
        JoinRows({RowText<PlayerBaseTemplate>("hp", {{"value_a", "10"}, {"value_b", "100"}}),
                  RowText<PlayerBaseTemplate>("atk", {{"value_a", "3"}, {"value_b", "6"}}),
                  RowText<PlayerBaseTemplate>("cri", {{"value_a", "0"}, {"value_b", "5"}}),
                  RowText<PlayerBaseTemplate>("exp", {{"value_a", "15"}, {"value_b", "20"}})});
    LoadRecords();
  }

  // The target level and the callback are set through the set-up function given to Create. A
  // target of 0 names no level, and the panel then goes by the player's own level.
  LevelUpPanel* Open(int targetLevel = 0) {
    return PanelManager::Create<LevelUpPanel>(LevelUpPanel::kPath, canvas(), [&, targetLevel](LevelUpPanel* p) {
      p->targetLevel = targetLevel;
      p->onLevelUpPanelClose = [this] { ++closed_; };
    });
  }

  // A hidden row gives the default RowSeen without reading its texts. A text that can't be read
  // becomes "?", so it fails the comparison visibly. The gain counts as shown only while both
  // "after" and "to" are visible.
  RowSeen Row(const std::string& name) {
    const std::string path = "Canvas/LevelUpPanel/Promote/" + name;
    if (!d_.Visible(path)) return {};
    return {true, d_.Text(path + "/front").value_or("?"), d_.Text(path + "/after").value_or("?"),
            d_.Visible(path + "/after") && d_.Visible(path + "/to")};
  }

  int closed_ = 0;
};

struct LevelCase {
  const char* name;
  int playerLevel;
  int targetLevel;
  RowSeen strength, hp, attack, crit;
};

// The front starts at the value of the level before: for level 3, attack is 6 + 3 x 1 = 9 with a
// gain of 3, and hp is 100 + 10 x 1 = 110 with a gain of 10. Critical gains nothing per level, so
// its row is hidden in each case.
TEST_F(LevelUpPanelTest, RowsShowTheStepToTheLevelReached) {
  const LevelCase cases[] = {
      // The energy cap rises at odd levels only: 40 at levels 1 and 2, 41 at 3 and 4.
      {"level 3 reached", 3, 0, {true, "40", "1", true}, {true, "110", "10", true}, {true, "9", "3", true}, {}},
      {"level 4 reached: no energy row", 4, 0, {}, {true, "120", "10", true}, {true, "12", "3", true}, {}},
      {"the opener names level 3 while the player is still at 2", 2, 3,
       {true, "40", "1", true}, {true, "110", "10", true}, {true, "9", "3", true}, {}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    player().level = c.playerLevel;
    LevelUpPanel* panel = Open(c.targetLevel);
    ASSERT_NE(panel, nullptr);
    d_.Frames(1);
    EXPECT_EQ(Row("strength"), c.strength);
    EXPECT_EQ(Row("hp"), c.hp);
    EXPECT_EQ(Row("attack"), c.attack);
    EXPECT_EQ(Row("crit"), c.crit);
    // The next panel appears under the same path, so this one has to be gone before Row looks
    // again.
    world().Destroy(panel->gameObject());
    d_.Frames(1);
  }
  // The log covers all three panels; the pair 9 and 12 belongs to the step from level 2 to level
  // 3.
  EXPECT_TRUE(log_.Contains("beforeAtk:9"));
  EXPECT_TRUE(log_.Contains("afterAtk:12"));
}

TEST_F(LevelUpPanelTest, FrontsCountUpToTheNewValuesAndTheGainsGoAtOneSecond) {
  player().level = 3;
  ASSERT_NE(Open(), nullptr);
  // The times add up: at 0.4 s nothing has counted yet, at 1.1 s the gains are gone, and at 1.5 s
  // the fronts have reached their new values.
  d_.Advance(0.4f);
  EXPECT_EQ(Row("attack"), (RowSeen{true, "9", "3", true}));
  d_.Advance(0.7f);
  EXPECT_FALSE(Row("attack").gainShown);
  EXPECT_FALSE(Row("hp").gainShown);
  d_.Advance(0.4f);
  EXPECT_EQ(Row("attack").front, "12");
  EXPECT_EQ(Row("hp").front, "120");
  EXPECT_EQ(Row("strength").front, "41");
}

TEST_F(LevelUpPanelTest, ContinueClosesThroughTheOutAnimationThenCallsBackOnce) {
  player().level = 3;
  // The handle turns empty when the panel is destroyed, which a raw pointer could not show.
  engine::Handle<LevelUpPanel> panel(Open());
  d_.Frames(2);
  ASSERT_TRUE(d_.Click("Canvas/LevelUpPanel/Continue"));
  EXPECT_EQ(panel->mAnimator->currentStateName(), LevelUpPanel::kOutState);
  // The press only starts the out animation; the callback has to wait until it ends.
  EXPECT_EQ(closed_, 0);
  d_.Advance(0.6f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(closed_, 1);
}

}  // namespace
