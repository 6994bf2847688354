// The skill-chain display: the cells it fills from the saved chain, the bus events that light,
// punch and darken its slots, and the link bars filling on scaled time.
#include "ui/meta/fight_skill_route_panel.hpp"

#include <string>
#include <vector>

#include "data/config/player_skill_template.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/image.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"
#include "ui/meta/skill_item.hpp"

namespace {

// Tints are compared with exact equality. The tests read them on both the slot's own image and its
// icon, which are expected to change together.
constexpr engine::Color kLit{1, 1, 1, 1};
constexpr engine::Color kDark{0.5f, 0.5f, 0.5f, 1};

// Every test calls Make() first and asserts the result, because Tint, IconTint and Bar go through
// route_ without a null check. Chain positions count from 0 to 3, while the link bars exist only
// for positions 0 to 2.
class FightSkillRoutePanelTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    // The differing durations make fills easy to tell apart: a bar shows elapsed time over
    // duration, so 0.5 s into skill 1003 (2 s) reads 0.25. Rows 1012 and 1024 carry a rarity for
    // the picture tests, and 1011 is kept for the idle cell outside the chain.
    texts_["PlayerSkillTemplate"] =
        JoinRows({RowText<PlayerSkillTemplate>("1001", {{"icon", "skill_1001"}, {"type", "1"}, {"duration", "0.5"}}),
                  RowText<PlayerSkillTemplate>("1002", {{"icon", "skill_1002"}, {"type", "2"}, {"duration", "1"}}),
                  RowText<PlayerSkillTemplate>("1003", {{"icon", "skill_1003"}, {"type", "3"}, {"duration", "2"}}),
                  RowText<PlayerSkillTemplate>("1004", {{"icon", "skill_1004"}, {"type", "1"}, {"duration", "1"}}),
                  RowText<PlayerSkillTemplate>("1012", {{"icon", "skill_1012"}, {"rare", "1"}, {"type", "4"}}),
                  RowText<PlayerSkillTemplate>("1024", {{"icon", "skill_1024"}, {"rare", "2"}, {"type", "5"}}),
                  RowText<PlayerSkillTemplate>("1011", {{"icon", "skill_1011"}, {"type", "0"}})});
    LoadRecords();
    // Position p of the chain takes entry p of this list. The cells are filled on creation, so a
    // test that wants another chain must replace the list before Make().
    player().mainSkillList = {"1001", "1002", "1003", "1004"};
    player().idleSkillId = "1011";
  }

  // Gives null when the prefab can't be instantiated or lacks the component. The frame that
  // follows runs before any test reads the display.
  FightSkillRoutePanel* Make() {
    engine::GameObject* object = engine::Instantiate(world(), FightSkillRoutePanel::kPath, canvas());
    route_ = object ? object->GetComponent<FightSkillRoutePanel>() : nullptr;
    d_.Frames(1);
    return route_;
  }
  engine::Color Tint(int position) { return route_->ChainSlot(position)->GetComponent<engine::Image>()->color; }
  engine::Color IconTint(int position) {
    return route_->ChainSlot(position)->transform()->Find("icon")->gameObject()->GetComponent<engine::Image>()->color;
  }
  // The fill is the bar's horizontal scale: 0 is empty, 1 is full.
  float Bar(int position) { return route_->LinkBar(position)->localScale().x; }
  // Compares pictures by sprite path. The child must exist and carry an image with a sprite, since
  // nothing on the way is checked.
  std::string Picture(engine::GameObject* slot, const char* child) {
    return slot->transform()->Find(child)->gameObject()->GetComponent<engine::Image>()->sprite()->path;
  }
  // Goes through the bus, so the display reacts only after RegisterListener(). Tests that don't
  // care about the bus call UseSkillSlot directly.
  void Send(const char* key, EventParams params = {}) { ListenerManager::Instance()->Trigger(key, params); }

  FightSkillRoutePanel* route_ = nullptr;
};

TEST_F(FightSkillRoutePanelTest, OnCreationOnlyTheFirstSlotIsLitAndTheCellsShowTheSavedChain) {
  // Two skills for four slots, so both the filled cells and the untouched ones can be seen.
  player().mainSkillList = {"1001", "1012"};
  ASSERT_NE(Make(), nullptr);
  EXPECT_EQ(Tint(0), kLit);
  EXPECT_EQ(IconTint(0), kLit);
  for (int p = 1; p < 4; ++p) EXPECT_EQ(Tint(p), kDark) << p;
  for (int p = 0; p < 3; ++p) EXPECT_EQ(Bar(p), 0.0f);
  EXPECT_EQ(Picture(route_->ChainSlot(0), "icon"), "UI/Skill/skill_1001");
  // Rarity 1 adds "_1" to the picture name; skill 1001 has no rarity in its row and gets no
  // suffix.
  EXPECT_EQ(Picture(route_->ChainSlot(1), "icon"), "UI/Skill/skill_1012_1");
  EXPECT_EQ(Picture(route_->ChainSlot(2), "icon"), "UI/Skill/skill_9999") << "past the chain the template's look stays";
  EXPECT_EQ(Picture(route_->ChainSlot(3), "icon"), "UI/Skill/skill_9999");
  EXPECT_EQ(Picture(route_->_skillIdle.get(), "icon"), "UI/Skill/skill_1011");
  // Cells number their slots from 1 along the chain, because 0 belongs to the idle skill. Position
  // 0 therefore has slotIndex 1.
  EXPECT_EQ(route_->ChainSlot(0)->GetComponent<SkillItem>()->slotIndex, 1);
  EXPECT_EQ(route_->_skillIdle->GetComponent<SkillItem>()->slotIndex, 0);
}

struct EventCase {
  const char* name;
  // Sent in this order. EnableSkillSlot takes the branch first and the position second: {0, 2}
  // lights the third slot of branch 0.
  std::vector<std::pair<const char*, EventParams>> events;
  std::vector<bool> lit;  // the four chain slots afterwards
};

class ChainEvents : public FightSkillRoutePanelTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ChainEvents, TheBusEventsTintTheChainSlots) {
  ASSERT_NE(Make(), nullptr);
  // Creation lights only the first slot. Lighting all four beforehand makes the darkening visible
  // on the other three as well.
  route_->EnableAllSkillSlot();
  route_->RegisterListener();
  for (const auto& [key, params] : GetParam().events) Send(key, params);
  for (int p = 0; p < 4; ++p) {
    const engine::Color expected = GetParam().lit[p] ? kLit : kDark;
    EXPECT_EQ(Tint(p), expected) << "slot " << p;
    EXPECT_EQ(IconTint(p), expected) << "icon " << p;
  }
}

// Each row starts by darkening everything, so a slot that is lit at the end was lit by a later
// event of that row. The bad-argument row covers a list that is too short and one with strings in
// place of ints; both must leave the slots dark.
INSTANTIATE_TEST_SUITE_P(
    Table, ChainEvents,
    ::testing::Values(
        EventCase{"DisableDarkensAll", {{ListenerType::DisableAllSkillSlot, {}}}, {false, false, false, false}},
        EventCase{"EnableLightsOne",
                  {{ListenerType::DisableAllSkillSlot, {}}, {ListenerType::EnableSkillSlot, {0, 2}}},
                  {false, false, true, false}},
        EventCase{"EnableKeepsTheOthers",
                  {{ListenerType::DisableAllSkillSlot, {}},
                   {ListenerType::EnableSkillSlot, {0, 0}},
                   {ListenerType::EnableSkillSlot, {0, 3}}},
                  {true, false, false, true}},
        EventCase{"OtherBranchesAreIgnored",
                  {{ListenerType::DisableAllSkillSlot, {}}, {ListenerType::EnableSkillSlot, {1, 0}}},
                  {false, false, false, false}},
        EventCase{"BadArgumentsAreIgnored",
                  {{ListenerType::DisableAllSkillSlot, {}},
                   {ListenerType::EnableSkillSlot, {0}},
                   {ListenerType::EnableSkillSlot, {std::string("0"), std::string("1")}}},
                  {false, false, false, false}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FightSkillRoutePanelTest, AUsedSlotIsPunchedGoesDarkAfterPointTwoSecondsAndFillsTheBarAfterIt) {
  ASSERT_NE(Make(), nullptr);
  route_->RegisterListener();
  // Slot 1 is dark after creation, so it has to be lit before the test can watch the use darken
  // it.
  Send(ListenerType::EnableSkillSlot, {0, 1});
  // Taken before the use, because the punch moves the slot and must bring it back to exactly this
  // position.
  const engine::Vec3 rest = route_->ChainSlot(1)->transform()->localPosition();
  Send(ListenerType::UseSkillSlot, {0, 1});
  d_.Advance(0.05f);
  EXPECT_EQ(Tint(1), kLit);
  EXPECT_GT(route_->ChainSlot(1)->transform()->localPosition().y, rest.y) << "punched upwards";
  EXPECT_NEAR(Bar(1), 0.05f, 0.02f) << "skill 1002 lasts 1 s";
  // 0.25 s after the use, just past the 0.2 s punch. The slot is dark and back in place while the
  // bar, at about a quarter, is still filling.
  d_.Advance(0.2f);
  EXPECT_EQ(Tint(1), kDark);
  EXPECT_EQ(route_->ChainSlot(1)->transform()->localPosition(), rest);
  // -1 means no slot is in its punch, so the next use is accepted.
  EXPECT_EQ(route_->_curUseSkillIdx, -1);
  // 1.25 s in all for a 1 s skill: the fill has to stop at exactly 1 and not overshoot.
  d_.Advance(1.0f);
  EXPECT_EQ(Bar(1), 1.0f) << "full, and it stays full";
  EXPECT_EQ(Bar(0), 0.0f);
  // Darkening the slots also empties the bars, even one that is already full.
  Send(ListenerType::DisableAllSkillSlot);
  EXPECT_EQ(Bar(1), 0.0f);
}

TEST_F(FightSkillRoutePanelTest, ASecondUseOfTheSameSlotDuringItsPunchIsIgnored) {
  ASSERT_NE(Make(), nullptr);
  route_->UseSkillSlot(0, 0);  // 0.5 s
  d_.Advance(0.1f);
  route_->UseSkillSlot(0, 0);
  d_.Advance(0.15f);
  // 0.25 s of 0.5 s gives 0.5. A restart at the second use would leave only 0.15 s of fill, and
  // the tolerance of 0.1 keeps the two results apart.
  EXPECT_NEAR(Bar(0), 0.5f, 0.1f) << "the bar was not restarted (0.3 if it were)";
  // After the punch a use restarts the bar from empty.
  d_.Advance(0.1f);
  // 0.35 s after the first use the punch is over and the bar stands near 0.7, so a reading below
  // 0.1 can only come from a restart.
  route_->UseSkillSlot(0, 0);
  d_.Frames(1);
  EXPECT_LT(Bar(0), 0.1f);
}

TEST_F(FightSkillRoutePanelTest, ANewPositionTakesOverTheFillAndTheLastPositionFillsNone) {
  ASSERT_NE(Make(), nullptr);
  route_->UseSkillSlot(0, 1);  // 1 s
  d_.Advance(0.3f);
  // Only one bar fills at a time. Starting position 2 stops bar 1 where it is, at 0.3 s of 1 s,
  // without emptying or completing it.
  route_->UseSkillSlot(0, 2);  // 2 s
  d_.Advance(0.5f);
  EXPECT_NEAR(Bar(1), 0.3f, 0.05f) << "the older bar stays part-filled";
  EXPECT_NEAR(Bar(2), 0.25f, 0.05f);
  // Position 3 has no link bar behind it, so bar 2 keeps its fill: 0.5 s plus 0.5 s of a 2 s skill
  // gives 0.5.
  route_->UseSkillSlot(0, 3);
  d_.Advance(0.5f);
  EXPECT_NEAR(Bar(2), 0.5f, 0.05f) << "the fourth slot has no bar; the filling one goes on";
  // Position 1 exists, but branch 2 isn't the displayed one. Accepting the call would restart bar
  // 1 from empty, and 0.3 s would bring it to 0.3 again, so the slot's tint is checked too.
  route_->UseSkillSlot(2, 1);
  d_.Advance(0.3f);
  EXPECT_EQ(Tint(1), kDark) << "another branch changes nothing";
  EXPECT_NEAR(Bar(1), 0.3f, 0.05f);
}

TEST_F(FightSkillRoutePanelTest, TheFillFollowsScaledTime) {
  ASSERT_NE(Make(), nullptr);
  route_->UseSkillSlot(0, 1);  // 1 s
  // 5 real seconds at scale 0.1 are 0.5 s of game time, half of the 1 s skill. A fill on real time
  // would be full by now.
  world().SetTimeScale(0.1f);
  d_.AdvanceReal(5.0f);
  EXPECT_NEAR(Bar(1), 0.5f, 0.05f);
  // At scale 0 the bar must hold its value, neither advancing nor resetting.
  world().SetTimeScale(0);
  d_.AdvanceReal(5.0f);
  EXPECT_NEAR(Bar(1), 0.5f, 0.05f);
}

TEST_F(FightSkillRoutePanelTest, TheHandlersGoWithTheDisplayAndOnlyItsOwn) {
  ASSERT_NE(Make(), nullptr);
  ListenerManager* bus = ListenerManager::Instance();
  route_->RegisterListener();
  route_->RegisterListener();  // refused key by key, the display still works once
  EXPECT_TRUE(log_.Contains("已存在"));
  Send(ListenerType::EnableSkillSlot, {0, 3});
  EXPECT_EQ(Tint(3), kLit);

  // A display that never registered leaves the keys of the one that did.
  engine::GameObject* other = engine::Instantiate(world(), FightSkillRoutePanel::kPath, canvas());
  // Unregistering and then destroying a display that holds no handlers must not remove keys by
  // name alone, or the first display would go deaf.
  other->GetComponent<FightSkillRoutePanel>()->UnRegisterListener();
  world().Destroy(other);
  d_.Frames(1);
  EXPECT_TRUE(bus->IsRegisterName(ListenerType::UseSkillSlot));

  // Destroying the registered display has to release all three keys without an explicit
  // UnRegisterListener() call.
  world().Destroy(route_->gameObject());
  d_.Frames(1);
  for (const char* key : {ListenerType::DisableAllSkillSlot, ListenerType::EnableSkillSlot, ListenerType::UseSkillSlot})
    EXPECT_FALSE(bus->IsRegisterName(key)) << key;
}

struct CellCase {
  const char* id;
  std::string picture;
  std::string type;
};

class SkillCells : public FightSkillRoutePanelTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(SkillCells, ACellShowsItsSkillsPictureByRarityAndItsTypePicture) {
  ASSERT_NE(Make(), nullptr);
  SkillItem* cell = route_->ChainSlot(0)->GetComponent<SkillItem>();
  // The cell already shows 1001 from the chain, so the other rows also prove that a refresh
  // replaces both pictures.
  cell->RefreshItem(*PlayerSkillTemplate::Tem(GetParam().id), SkillItemFromType::FromRoutePanel);
  EXPECT_EQ(Picture(cell->gameObject(), "icon"), GetParam().picture);
  EXPECT_EQ(Picture(cell->gameObject(), "type"), GetParam().type);
}

// The type picture's number is the row's type plus one: type 0 gives Skill01 and type 5 gives
// Skill06.
INSTANTIATE_TEST_SUITE_P(Rows, SkillCells,
                         ::testing::Values(CellCase{"1001", "UI/Skill/skill_1001", "UI/Game/Skill02"},
                                           CellCase{"1012", "UI/Skill/skill_1012_1", "UI/Game/Skill05"},
                                           CellCase{"1024", "UI/Skill/skill_1024_2", "UI/Game/Skill06"},
                                           CellCase{"1011", "UI/Skill/skill_1011", "UI/Game/Skill01"}));

TEST_F(FightSkillRoutePanelTest, TheLevelShowsOnlyInTheChainAndATapTellsTheBus) {
  ASSERT_NE(Make(), nullptr);
  SkillItem* cell = route_->ChainSlot(1)->GetComponent<SkillItem>();
  EXPECT_EQ(cell->_levelText->text, "Lv 1") << "a skill not owned";
  // The same cell is refilled for another origin, which hides the level text and is also what the
  // tap reports further down.
  cell->RefreshItem(*PlayerSkillTemplate::Tem("1003"), SkillItemFromType::FromSelectPanel);
  EXPECT_FALSE(cell->_levelText->gameObject()->activeSelf());

  cell->SetLocked(true);
  EXPECT_FALSE(cell->isLocked) << "a cell without a lock stays unlocked";

  std::vector<std::any> seen;
  ListenerManager::Instance()->Register(ListenerType::SkillItemClick,
                                        EventMgr([&seen](const EventParams& params) { seen = params; }));
  engine::PointerEventData e;
  cell->OnPointerClick(e);
  ASSERT_EQ(seen.size(), 4u);
  // Compared as a pointer: the event carries the table's own row, the one Tem() returns for that
  // id.
  EXPECT_EQ(std::any_cast<const PlayerSkillTemplate*>(seen[0]), PlayerSkillTemplate::Tem("1003"));
  EXPECT_EQ(std::any_cast<SkillItemFromType>(seen[1]), SkillItemFromType::FromSelectPanel);
  // Slot index 2 is chain position 1, counted from 1. The refresh with another skill left it
  // unchanged.
  EXPECT_EQ(std::any_cast<int>(seen[2]), 2);
  EXPECT_FALSE(std::any_cast<bool>(seen[3]));
}

TEST_F(FightSkillRoutePanelTest, ALockedCellHidesItsPictures) {
  ASSERT_NE(Make(), nullptr);
  engine::GameObject* slot = route_->ChainSlot(2);
  // The slot gets its "Locked" child before being cloned, so the clone has the child from its
  // creation. Without one, SetLocked(true) has no effect, as the previous test shows.
  engine::GameObject* lock = world().CreateGameObject<engine::RectTransform>("Locked");
  lock->transform()->SetParent(slot->transform(), false);
  engine::GameObject* fresh = engine::Instantiate(world(), *slot, slot->transform()->parent());
  SkillItem* cell = fresh->GetComponent<SkillItem>();
  cell->SetLocked(true);
  EXPECT_TRUE(cell->isLocked);
  EXPECT_TRUE(fresh->transform()->Find("Locked")->gameObject()->activeSelf());
  EXPECT_FALSE(fresh->transform()->Find("icon")->gameObject()->activeSelf());
  EXPECT_FALSE(fresh->transform()->Find("type")->gameObject()->activeSelf());
  // Unlocking must undo the hiding, since the same cell can go through both states.
  cell->SetLocked(false);
  EXPECT_FALSE(fresh->transform()->Find("Locked")->gameObject()->activeSelf());
  EXPECT_TRUE(fresh->transform()->Find("icon")->gameObject()->activeSelf());
}

}  // namespace
