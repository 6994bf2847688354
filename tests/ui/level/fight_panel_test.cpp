// The fight display: separator lines, bars with their trail and heal count-up, the enemy's
// name and level, fight mode, and the gestures that become the hero's tap, defence and counter.
#include "ui/level/fight_panel.hpp"

#include <string>
#include <vector>

#include "combat/enemy.hpp"
#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "data/config/enemy_template.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "level/manager/level_manager.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"
#include "ui/meta/fight_skill_route_panel.hpp"

namespace {

// Each test gets a fresh panel from its prefab, with a hero and an enemy placed in the managers
// where the panel looks them up. The panel's outgoing calls are replaced by recorders, so gesture
// tests read `moves_` for what was asked for and in which order.
class FightPanelTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    LoadRecords();
    engine::GameObject* object = engine::Instantiate(world(), "UI/Prefabs/FightPanel", canvas());
    ASSERT_NE(object, nullptr);
    panel_ = object->GetComponent<FightPanel>();
    ASSERT_NE(panel_, nullptr);
    // The initialiser is positional: the members of `heroMoves` must stay in the order defend,
    // counter, stance, or the recorded names would no longer match the calls.
    panel_->heroMoves = {[this](Player&) { moves_.push_back("defend"); }, [this](Player&) { moves_.push_back("counter"); },
                         [this](Player&) { moves_.push_back("stance"); }};
    panel_->OnAttackClick = [this] { moves_.push_back("tap"); };
    hero_ = world().CreateGameObject("hero")->AddComponent<Player>();
    LevelManager::Instance()->player = hero_;
    foe_ = world().CreateGameObject("foe")->AddComponent<Enemy>();
    FightManager::Instance()->enemyInFight = foe_;
    d_.Frames(1);
  }

  static void SetHealth(Role& role, int maxHp, int hp) {
    role.SetMaxHp(maxHp);
    role.SetHp(hp);
  }
  static float ScaleX(const engine::Image* image) { return image->transform()->localScale().x; }
  // Counts by each line's own active flag, so a hidden parent does not change the result. Every
  // handle must still point to a living line.
  static int ShownLines(const std::vector<engine::Handle<engine::GameObject>>& lines) {
    int shown = 0;
    for (const auto& line : lines) shown += line->activeSelf() ? 1 : 0;
    return shown;
  }

  // The panel's own relay, as the event system calls it.
  void Press(engine::Vec2 at) {
    // Goes straight to the relay without input or hit testing, so the gesture rules are tested
    // alone. TheScreensTouchesReachThePanel covers the way from a real touch.
    engine::PointerEventData e;
    e.position = at;
    panel_->UIEvent->OnPointerDown(e);
  }
  void Release(engine::Vec2 at) {
    engine::PointerEventData e;
    e.position = at;
    panel_->UIEvent->OnPointerUp(e);
  }
  void Exit() {
    engine::PointerEventData e;
    panel_->UIEvent->OnPointerExit(e);
  }

  FightPanel* panel_ = nullptr;
  Player* hero_ = nullptr;
  Enemy* foe_ = nullptr;
  std::vector<std::string> moves_;
};

// The expected count is maxHp / oneGridHp rounded down and capped at 20: 500 / 10 = 50 gives 20,
// 35 / 10 = 3.5 gives 3, and 9 / 10 gives none.
struct LineCase {
  int maxHp;
  float oneGridHp;
  int lines;
};

class HpLineCounts : public FightPanelTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(HpLineCounts, EachBarGetsOneLinePerGridUpToTwentyEvenlySpacedToItsEnd) {
  GameSetting setting;
  setting.oneGridHp = GetParam().oneGridHp;
  // Must come before the lines are built, because the grid size decides their number. The base
  // fixture's constructor puts a default record back for the next test.
  GameSetting::SetInstance(setting);
  SetHealth(*hero_, GetParam().maxHp, GetParam().maxHp);
  SetHealth(*foe_, GetParam().maxHp, GetParam().maxHp);
  panel_->RefreshPlayerHpLines();
  panel_->InitHpLines();
  d_.Frames(1);
  const int n = GetParam().lines;
  EXPECT_EQ(panel_->_playerHpLineNum, n);
  EXPECT_EQ(panel_->_enemyHpLineNum, n);
  // Both bars are measured against the enemy bar's width, so the check also expects the hero's
  // lines to be spaced over that same width.
  const float width = panel_->_enemyHpOut->rectTransform()->width();
  for (const auto* lines : {&panel_->playerHpLineObjects(), &panel_->enemyHpLineObjects()}) {
    ASSERT_EQ(static_cast<int>(lines->size()), n);
    for (int i = 0; i < n; ++i) {
      engine::Transform* line = (*lines)[i]->transform();
      EXPECT_NEAR(line->localPosition().x, width / n * (i + 1), 0.01f) << "line " << i;
      EXPECT_EQ(line->localScale(), (engine::Vec3{1, 1, 1}));
      EXPECT_EQ(line->parent()->gameObject()->name(), "HpLines");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, HpLineCounts,
                         ::testing::Values(LineCase{500, 10, 20}, LineCase{200, 10, 20}, LineCase{35, 10, 3},
                                           LineCase{100, 25, 4}, LineCase{9, 10, 0}, LineCase{0, 10, 0}));

TEST_F(FightPanelTest, ARebuildReplacesTheOldLinesAndNoEnemyKeepsTheCount) {
  SetHealth(*foe_, 50, 50);
  panel_->InitHpLines();
  // A copy, because the rebuild changes the panel's own list. The copied handles turn false once
  // their objects are destroyed, which is how the test tells new lines from old ones.
  std::vector<engine::Handle<engine::GameObject>> first = panel_->enemyHpLineObjects();
  ASSERT_EQ(first.size(), 5u);
  FightManager::Instance()->enemyInFight = nullptr;
  // With no enemy there is no maximum to count from, so the last count of 5 is used again. The
  // lines are still made anew.
  panel_->InitHpLines();
  d_.Frames(1);
  EXPECT_EQ(panel_->_enemyHpLineNum, 5);
  EXPECT_EQ(panel_->enemyHpLineObjects().size(), 5u);
  for (const auto& old : first) EXPECT_FALSE(old) << "the old lines are gone";
  panel_->DestroyHpLines();
  d_.Frames(1);
  EXPECT_TRUE(panel_->enemyHpLineObjects().empty());
  // Accepts both an empty parent and one that still lists destroyed children.
  for (engine::Transform* child : panel_->_enemyHpLines->children()) EXPECT_FALSE(child->gameObject()->alive());
}

// A line exactly on the edge of the fill does not count. With 100 maximum and 10 lines, 10 hp ends
// on the first line and shows none, while 11 hp reaches 1.1 steps and shows one.
struct FilledCase {
  int maxHp;
  int hp;
  int shown;  // lines strictly inside the filled part
};

class FilledLines : public FightPanelTest, public ::testing::WithParamInterface<FilledCase> {};

TEST_P(FilledLines, OnlyLinesInsideTheFilledPartShow) {
  SetHealth(*hero_, GetParam().maxHp, GetParam().hp);
  SetHealth(*foe_, GetParam().maxHp, GetParam().hp);
  panel_->RefreshPlayerHpLines();
  panel_->InitHpLines();
  // `true` puts the bar at its value without a count-up, so the lines can be checked with no time
  // passing.
  panel_->UpdatePlayerHp(true);
  panel_->UpdateEnemyHp(true);
  EXPECT_EQ(ShownLines(panel_->playerHpLineObjects()), GetParam().shown);
  EXPECT_EQ(ShownLines(panel_->enemyHpLineObjects()), GetParam().shown);
  const auto& lines = panel_->enemyHpLineObjects();
  // The count alone would also pass with the wrong lines lit; the visible ones have to be the
  // first ones from the bar's start.
  for (int k = 0; k < GetParam().shown; ++k) EXPECT_TRUE(lines[k]->activeSelf()) << "the first lines show, line " << k;
}

INSTANTIATE_TEST_SUITE_P(Health, FilledLines,
                         ::testing::Values(FilledCase{200, 52, 5},   // 20 lines at 26 %: ceil(5.2) = 6
                                           FilledCase{100, 100, 9},  // full: all but the end line
                                           FilledCase{100, 0, 0}, FilledCase{100, 10, 0}, FilledCase{100, 11, 1}));

// The front bar takes the new value inside the call, while the trail behind it shrinks by 0.1 of
// the full width per second of game time. Each later step of the test continues from where the
// trail stands.
TEST_F(FightPanelTest, AHitDropsTheBarAtOnceAndTheTrailFollowsFromWhereItIs) {
  SetHealth(*foe_, 100, 100);
  panel_->UpdateEnemyHp(true);
  foe_->SetHp(70);
  panel_->UpdateEnemyHp(false);
  EXPECT_FLOAT_EQ(ScaleX(panel_->_enemyHpOut.get()), 0.7f);
  EXPECT_EQ(panel_->_enemyHpText->text, "70");
  d_.Advance(1.0f);
  EXPECT_NEAR(ScaleX(panel_->_enemyHpIn.get()), 0.9f, 0.01f) << "0.1 of the bar per second";
  foe_->SetHp(50);
  panel_->UpdateEnemyHp(false);
  // One frame moves the trail far less than the 0.01 tolerance, so a restart from 1.0 or a jump to
  // 0.5 would show here.
  d_.Frames(1);
  EXPECT_NEAR(ScaleX(panel_->_enemyHpIn.get()), 0.9f, 0.01f) << "a second hit keeps the trail where it was";
  // Slow motion slows the trail.
  world().SetTimeScale(0.5f);
  // Two real seconds at half speed are one game second: 0.9 - 0.1 = 0.8.
  d_.AdvanceReal(2.0f);
  EXPECT_NEAR(ScaleX(panel_->_enemyHpIn.get()), 0.8f, 0.01f);
  world().SetTimeScale(1.0f);
  // The trail needs 3 s for the remaining 0.3, so the spare second proves that it stops at 0.5 and
  // clears its update flag.
  d_.Advance(4.0f);
  EXPECT_FLOAT_EQ(ScaleX(panel_->_enemyHpIn.get()), 0.5f);
  EXPECT_FALSE(panel_->_updateEnemyIn);
}

// A heal is the reverse of a hit: the trail goes to the new value first, and the front bar and its
// number climb to it. Right after the call both still show the old 50.
TEST_F(FightPanelTest, AHealCountsUpOverPointEightSecondsAndTheTrailJumpsUp) {
  SetHealth(*hero_, 100, 50);
  panel_->UpdatePlayerHp(true);
  hero_->SetHp(90);
  panel_->UpdatePlayerHp(false);
  EXPECT_EQ(panel_->_playerHPText->text, "50");
  EXPECT_FLOAT_EQ(ScaleX(panel_->_playerHpOut.get()), 0.5f);
  d_.Frames(1);
  EXPECT_FLOAT_EQ(ScaleX(panel_->_playerHpIn.get()), 0.9f) << "the trail jumps up in the next frame";
  d_.Advance(0.4f);
  // Only a value strictly between start and end is asked for, which leaves the easing curve free.
  const float midway = ScaleX(panel_->_playerHpOut.get());
  EXPECT_GT(midway, 0.5f);
  EXPECT_LT(midway, 0.9f);
  // 0.4 + 0.45 s takes the count past its 0.8 s, so the final values must be exact.
  d_.Advance(0.45f);
  EXPECT_EQ(panel_->_playerHPText->text, "90");
  EXPECT_FLOAT_EQ(ScaleX(panel_->_playerHpOut.get()), 0.9f);
}

TEST_F(FightPanelTest, AHitDuringAHealEndsTheHealsCountUp) {
  SetHealth(*hero_, 100, 50);
  panel_->UpdatePlayerHp(true);
  hero_->SetHp(90);
  panel_->UpdatePlayerHp(false);
  d_.Advance(0.3f);
  hero_->SetHp(60);
  panel_->UpdatePlayerHp(false);
  EXPECT_FLOAT_EQ(ScaleX(panel_->_playerHpOut.get()), 0.6f);
  // Longer than the 0.5 s the heal had left. A tween still running would by now have written 0.9
  // and "90" over the hit's values.
  d_.Advance(1.0f);
  EXPECT_FLOAT_EQ(ScaleX(panel_->_playerHpOut.get()), 0.6f) << "the heal's bar tween no longer writes";
  EXPECT_EQ(panel_->_playerHPText->text, "60") << "the heal's count no longer writes";
}

TEST_F(FightPanelTest, NoHeroOrNoEnemyLeavesTheirBarsAlone) {
  LevelManager::Instance()->player = nullptr;
  FightManager::Instance()->enemyInFight = nullptr;
  // Marker texts: any write by the two updates would replace them.
  panel_->_playerHPText->text = "hero";
  panel_->_enemyHpText->text = "foe";
  panel_->UpdatePlayerHp(false);
  panel_->UpdateEnemyHp(false);
  panel_->UpdateEnemyInfo();
  EXPECT_EQ(panel_->_playerHPText->text, "hero");
  EXPECT_EQ(panel_->_enemyHpText->text, "foe");
  EXPECT_EQ(panel_->_enemyNameText->text, "敌人");
}

TEST_F(FightPanelTest, TheEnemyInfoShowsItsRowsNameAndItsLevel) {
  EnemyTemplate row;
  row.name = "骷髅兵";
  // The enemy holds a pointer to the row, so the row has to outlive the UpdateEnemyInfo call.
  foe_->enemyTem = &row;
  foe_->SetLevel(7);
  panel_->UpdateEnemyInfo();
  EXPECT_EQ(panel_->_enemyNameText->text, "骷髅兵");
  EXPECT_EQ(panel_->_enemyLevelText->text, "lv:7");
}

TEST_F(FightPanelTest, TheHeroBlockIsHiddenUntilShown) {
  EXPECT_FALSE(d_.Visible("Canvas/FightPanel/player"));
  panel_->ShowPlayerHp();
  d_.Frames(1);
  EXPECT_TRUE(d_.Visible("Canvas/FightPanel/player"));
}

// Entering and leaving must mirror each other. The chain's UseSkillSlot handler is on the bus only
// while the chain is shown.
TEST_F(FightPanelTest, FightModeShowsTheChainWithItsHandlersAndPlaysTheStates) {
  FightSkillRoutePanel* route = panel_->_skillRoutePanel.get();
  ASSERT_NE(route, nullptr);
  EXPECT_FALSE(route->gameObject()->activeSelf());
  ListenerManager* bus = ListenerManager::Instance();
  panel_->SetInFightMode(true);
  d_.Frames(1);
  EXPECT_TRUE(route->gameObject()->activeSelf());
  EXPECT_TRUE(bus->IsRegisterName(ListenerType::UseSkillSlot));
  EXPECT_TRUE(d_.animator().HasEntered("FightPanel", "FightPanel_in"));
  EXPECT_TRUE(d_.Visible("Canvas/FightPanel/monster"));
  panel_->SetInFightMode(false);
  // Leaving is checked after 0.3 s rather than one frame, which leaves time for the out state to
  // play before the blocks are hidden.
  d_.Advance(0.3f);
  EXPECT_FALSE(route->gameObject()->activeSelf());
  EXPECT_FALSE(bus->IsRegisterName(ListenerType::UseSkillSlot));
  EXPECT_TRUE(d_.animator().HasEntered("FightPanel", "FightPanel_out"));
  EXPECT_FALSE(d_.Visible("Canvas/FightPanel/monster"));
}

// `held` is the whole time from press to release, including any part after the pointer has left.
// `moved` is the offset of the release from the press.
struct GestureCase {
  const char* name;
  float held;
  float exitAt;  // < 0: the pointer stays on the panel
  engine::Vec2 moved;
  std::vector<std::string> moves;
};

class Gestures : public FightPanelTest, public ::testing::WithParamInterface<GestureCase> {};

// A press that reaches the hold time calls defend at once, and its release then picks counter or
// stance by vertical distance. A shorter press is a tap however far it slid. The cases put the
// hold between 0.15 and 0.25 s and the distance above 80 pixels, up or down.
TEST_P(Gestures, APressBecomesTheHerosMove) {
  panel_->SetInFightMode(true);
  const engine::Vec2 start{360, 500};
  Press(start);
  const GestureCase& c = GetParam();
  if (c.exitAt >= 0) {
    d_.Advance(c.exitAt);
    Exit();
    // Waits only for the rest, so the total stays `held`. Leaving at 0.1 s cancels the coming
    // defend, yet the release at 0.3 s still taps; leaving at 0.3 s comes after the defend and
    // changes nothing.
    d_.Advance(c.held - c.exitAt);
  } else {
    d_.Advance(c.held);
  }
  // No move events are sent in between, so the result depends on the press and release positions
  // alone.
  Release({start.x + c.moved.x, start.y + c.moved.y});
  EXPECT_EQ(moves_, c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Gestures,
    ::testing::Values(GestureCase{"ShortPressTaps", 0.15f, -1, {0, 0}, {"tap"}},
                      GestureCase{"ShortSlideStillTaps", 0.15f, -1, {0, 200}, {"tap"}},
                      GestureCase{"HoldThenUpCounters", 0.25f, -1, {0, 100}, {"defend", "counter"}},
                      GestureCase{"HoldThenDownCounters", 0.25f, -1, {0, -100}, {"defend", "counter"}},
                      GestureCase{"HoldThenSmallSlideStands", 0.25f, -1, {0, 50}, {"defend", "stance"}},
                      GestureCase{"EightyPixelsIsNotEnough", 0.25f, -1, {0, 80}, {"defend", "stance"}},
                      GestureCase{"SidewaysDoesNotCount", 0.25f, -1, {300, 0}, {"defend", "stance"}},
                      GestureCase{"LongHoldDefendsOnce", 1.0f, -1, {0, 0}, {"defend", "stance"}},
                      GestureCase{"LeavingEarlyNeverDefends", 0.3f, 0.1f, {0, 150}, {"tap"}},
                      GestureCase{"LeavingAfterTheHoldStillCounters", 0.4f, 0.3f, {0, 150}, {"defend", "counter"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FightPanelTest, TheHoldFollowsScaledTime) {
  panel_->SetInFightMode(true);
  world().SetTimeScale(0.1f);
  Press({360, 500});
  d_.AdvanceReal(1.0f);  // 0.1 s of game time
  EXPECT_TRUE(moves_.empty());
  // Adds 0.15 s of game time, 0.25 s in all, which passes the hold.
  d_.AdvanceReal(1.5f);
  EXPECT_EQ(moves_, (std::vector<std::string>{"defend"}));
}

TEST_F(FightPanelTest, OutsideFightModeAndWithoutAPressTakenNothingActs) {
  // This hold and 200-pixel slide would give defend and counter during a fight.
  Press({360, 500});
  d_.Advance(0.3f);
  Release({360, 700});
  EXPECT_TRUE(moves_.empty()) << "not in fight mode";

  // A press from before the fight: its release is not a tap of the fight.
  Press({360, 500});
  // The fight begins with the finger already down. The panel did not take that press, so neither
  // the hold time nor the release may act on it.
  panel_->SetInFightMode(true);
  d_.Advance(0.3f);
  Release({360, 500});
  EXPECT_TRUE(moves_.empty());
  Release({360, 500});
  EXPECT_TRUE(moves_.empty()) << "a release with no press";

  // No hero: neither the hold nor its release does anything; an empty tap handler is fine.
  LevelManager::Instance()->player = nullptr;
  Press({360, 500});
  d_.Advance(0.3f);
  Release({360, 700});
  EXPECT_TRUE(moves_.empty());
  // Calling an empty std::function throws, so the panel has to test the handler before a tap uses
  // it.
  panel_->OnAttackClick = nullptr;
  Press({360, 500});
  Release({360, 500});
  EXPECT_TRUE(moves_.empty());
}

TEST_F(FightPanelTest, TheScreensTouchesReachThePanel) {
  panel_->SetInFightMode(true);
  d_.Frames(1);
  d_.Tap({360, 640});
  EXPECT_EQ(moves_, (std::vector<std::string>{"tap"}));
  moves_.clear();
  // Held for 0.4 s and moved 120 pixels up, past both limits, so one slide gives both moves.
  d_.Slide({360, 640}, {360, 760}, 0.4f);
  EXPECT_EQ(moves_, (std::vector<std::string>{"defend", "counter"}));
}

}  // namespace
