// The skill detail inside the skill screen: what it shows, the level-up with its markers and
// price, the maximum level and too little gold, and the preview hero's rhythm, which belongs
// to the skill shown.
#include <string>
#include <vector>

#include "data/config/player_skill_template.hpp"
#include "engine/ui/image.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/meta/home_fixture.hpp"
#include "ui/meta/skill_item.hpp"
#include "ui/meta/skill_panel.hpp"
#include "ui/meta/skill_select_panel.hpp"

namespace {

using home_test::HomeTest;

// Opens the skill screen from home, taps a skill's cell and reads the detail that comes up. Which
// skills the list offers follows from the slot chosen on the route panel, so some tests click a
// slot before they look for a cell. Levels and gold are checked in the records, the labels by
// their paths, and the preview through the animator states recorded with their game times.
const std::string kScreen = "Canvas/SkillPanel/";
// Has to stay below kScreen: strings at namespace scope in one file are built in the order they
// are declared.
const std::string kDetail = kScreen + "SkillExhibitionPanel/bg/";

class SkillDetail : public HomeTest {
 protected:
  void OpenScreen() {
    GoHome();
    PanelManager::Create<SkillPanel>(SkillPanel::kPath, d_.Find("Canvas")->transform());
    d_.Advance(0.5f);
  }
  // Taps the list's cell of the skill; the detail opens on it.
  void ShowSkill(const std::string& key) {
    // Goes by the skill's key because the cells are not told apart by path. A failed check in here
    // returns from this helper only; the test that called it runs on.
    engine::Transform* box = world().FindObjectOfType<SkillSelectPanel>()->_skillBoxTrans.get();
    for (int i = 0; i < box->childCount(); ++i) {
      SkillItem* cell = box->GetChild(i)->gameObject()->GetComponent<SkillItem>();
      if (cell && engine::Handle<SkillItem>(cell) && cell->_skillTem->key == key) {
        TapOn(cell->gameObject());
        d_.Frames(1);
        ASSERT_TRUE(d_.Visible(kScreen + "SkillExhibitionPanel"));
        return;
      }
    }
    FAIL() << "no cell of " << key;
  }
  // A missing label reads as "?", which matches no expected text.
  std::string Button() { return d_.Text(kDetail + "LevelUp/Text").value_or("?"); }
  // The game times at which the preview hero entered the state.
  std::vector<float> Plays(const std::string& state) {
    // Keeps the recorded order, so neighbouring entries can be subtracted to get the interval.
    std::vector<float> times;
    for (const auto& e : d_.animator().states())
      if (e.object == "Swordsman" && e.name == state) times.push_back(e.time);
    return times;
  }
};

TEST_F(SkillDetail, ItShowsTheSkillAtItsLevelAndALevelUpPaysAndMarksTheGains) {
  // Saved before the screen opens; the 450 checked after the level-up is this 500 less the price
  // of 50.
  prefs().SetInt("gold", 500);
  OpenScreen();
  ShowSkill("1001");
  EXPECT_EQ(d_.Text(kDetail + "SkillName"), "斩击");
  EXPECT_EQ(d_.Text(kDetail + "attributeBG/level_data"), "1");
  EXPECT_EQ(d_.Text(kDetail + "attributeBG/attack_data"), "4");  // 0 x 2 + 4
  EXPECT_EQ(d_.Find(kDetail + "attributeBG/type")->GetComponent<engine::Image>()->sprite()->path,
            SkillItem::TypeSpritePath(1));
  EXPECT_EQ(Button(), "升级 (50)");
  ASSERT_TRUE(d_.Click(kDetail + "LevelUp"));
  EXPECT_EQ(RecordUtil::coin(), 450);
  EXPECT_EQ(RecordUtil::GetSkillLevel("1001"), 2);
  // The record is at level 2 at once, while the labels follow later. Until then one marker stands
  // beside each value that rises.
  EXPECT_EQ(d_.Find(kDetail + "attributeBG/levelUp")->transform()->childCount(), 1);
  EXPECT_EQ(d_.Find(kDetail + "attributeBG/attackUp")->transform()->childCount(), 1);
  EXPECT_EQ(Button(), "升级 (70)");
  d_.Advance(0.9f);
  EXPECT_EQ(d_.Text(kDetail + "attributeBG/level_data"), "2");
  // By the same formula one level on: 1 x 2 + 4.
  EXPECT_EQ(d_.Text(kDetail + "attributeBG/attack_data"), "6");
  EXPECT_EQ(d_.Find(kDetail + "attributeBG/levelUp")->transform()->childCount(), 0);
}

TEST_F(SkillDetail, AtTheMaximumLevelOrWithoutGoldNothingIsPaid) {
  struct Case {
    const char* slotCell;
    const char* key;
    int gold;
    const char* button;
    const char* tip;
  };
  // Each case isolates one refusal: 1011 is already at its maximum with gold to spare, and 1001
  // could rise but 20 gold does not cover 50.
  const Case cases[] = {
      {"Skill_S", "1011", 500, "已满级", "技能已经提升到最大等级"},
      {"Skill/branch01/Skill01", "1001", 20, "升级 (50)", "金币不足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    prefs().SetInt("gold", c.gold);
    OpenScreen();
    ASSERT_TRUE(d_.Click(kScreen + "FightSkillRoutePanel/" + c.slotCell));
    d_.Advance(0.5f);
    ShowSkill(c.key);
    EXPECT_EQ(Button(), c.button);
    ASSERT_TRUE(d_.Click(kDetail + "LevelUp"));
    EXPECT_EQ(RecordUtil::coin(), c.gold);
    EXPECT_EQ(RecordUtil::GetSkillLevel(c.key), 1);
    EXPECT_EQ(d_.Text("Canvas/Tips/text"), c.tip);
    // Gives the tip time to go, so that the next case does not read this one's text at the same
    // path.
    d_.Advance(2.0f);
  }
}

TEST_F(SkillDetail, ThePreviewPlaysHalfASecondAfterOpeningThenEveryTwiceTheSkillsDuration) {
  OpenScreen();
  RecordUtil::GetNewSkill("1022");
  ASSERT_TRUE(d_.Click(kScreen + "FightSkillRoutePanel/Skill/branch01/Skill02"));
  d_.Advance(0.5f);
  // Drops the states recorded so far, so that the counts below start with the detail's opening.
  d_.animator().Clear();
  const float opened = world().time().time;
  ShowSkill("1002");  // 0.6 s: every 1.2 s
  d_.Advance(3.0f);
  const std::vector<float> first = Plays("attack02");
  // Plays fall at about 0.5, 1.7 and 2.9 s; the next would be due at 4.1 s, beyond the 3 s that
  // were run.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NEAR(first[0] - opened, 0.5, 0.05);
  EXPECT_NEAR(first[1] - first[0], 1.2, 0.05);
  EXPECT_NEAR(first[2] - first[1], 1.2, 0.05);

  ASSERT_TRUE(d_.Click(kDetail + "x"));
  d_.Advance(0.5f);
  EXPECT_FALSE(d_.Visible(kScreen + "SkillExhibitionPanel"));
  const float reopened = world().time().time;
  ShowSkill("1022");  // 0.7 s: every 1.4 s
  d_.Advance(3.0f);
  // Had the first rhythm gone on, its play due at 4.1 s would have fallen into the second skill's
  // 3 s and made this four.
  EXPECT_EQ(Plays("attack02").size(), 3u) << "the first skill's rhythm ended with it";
  const std::vector<float> second = Plays("attack06");
  // At about 0.5 and 1.9 s; a third would come at 3.3 s, after the end of the run.
  ASSERT_EQ(second.size(), 2u);
  EXPECT_NEAR(second[0] - reopened, 0.5, 0.05);
  EXPECT_NEAR(second[1] - second[0], 1.4, 0.05);
}

}  // namespace
