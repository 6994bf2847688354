// The equipment screen and its cells: the list's order, the worn item in its slot, the stats
// and the experience bar, the tabs, what a tap on a cell opens, and dragging an owned item
// onto a slot with the hold that tells a drag from a scroll.
#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "data/config/player_base_template.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/data/config/table_test_support.hpp"
#include "tests/ui/meta/home_fixture.hpp"
#include "ui/level/jump_panel.hpp"
#include "ui/meta/equip_exhibition_panel.hpp"
#include "ui/meta/equip_item.hpp"
#include "ui/meta/equip_panel.hpp"
#include "ui/meta/equip_rows.hpp"

namespace {

using home_test::HomeTest;

// Parent path of the screen's widgets, with the slots and tabs directly below it.
const std::string kScreen = "Canvas/EquipPanel/bg/";

// Fixture that opens the real screen from home and looks at it through its cells. The helpers find
// the screen and the cells again on each call, since refreshes and tab changes replace cells.
// Records changed behind the screen's back, as Own does, show up only after a list refresh or a
// tab change.
class EquipScreen : public HomeTest {
 protected:
  // Enters home and opens the screen, counting its close callbacks in closes_. Preferences a test
  // needs have to be set before this call. It can be called again within a test, and the count
  // then starts from zero.
  EquipPanel* Open(UIFromType from = UIFromType::Home) {
    GoHome();
    closes_ = 0;
    EquipPanel* screen = PanelManager::Create<EquipPanel>(EquipPanel::kPath, d_.Find("Canvas")->transform(),
                                                          [this, from](EquipPanel* panel) {
                                                            panel->fromeType = from;
                                                            AddCallback(panel->onCloseCallback, [this] { ++closes_; });
                                                          });
    d_.Advance(1.0f);  // every cell has popped in
    return screen;
  }
  // Null once the screen has closed, so helpers that go through it need it open.
  EquipPanel* Screen() { return world().FindObjectOfType<EquipPanel>(); }
  // Returns the living cells in child order, which is the order the list tests compare. Destroyed
  // cells can still be children until the frame ends, and the handle check leaves them out.
  std::vector<EquipItem*> ListCells() {
    std::vector<EquipItem*> cells;
    engine::Transform* content = Screen()->_scrollRect->content();
    for (int i = 0; i < content->childCount(); ++i)
      if (EquipItem* cell = content->GetChild(i)->gameObject()->GetComponent<EquipItem>())
        if (engine::Handle<EquipItem>(cell)) cells.push_back(cell);
    return cells;
  }
  std::vector<std::string> ListIds() {
    std::vector<std::string> ids;
    for (EquipItem* cell : ListCells()) ids.push_back(cell->_equipId);
    return ids;
  }
  // Records a failure for an unknown id and returns null, so the message names the missing cell
  // before a caller uses the result.
  EquipItem* ListCell(const std::string& id) {
    for (EquipItem* cell : ListCells())
      if (cell->_equipId == id) return cell;
    ADD_FAILURE() << "no list cell of " << id;
    return nullptr;
  }
  EquipItem* SlotCell(const char* slot) {
    engine::GameObject* cell = d_.Find(kScreen + slot + "/EquipItem");
    return cell ? cell->GetComponent<EquipItem>() : nullptr;
  }
  // Counts the copies made by dragging. They are direct children of the canvas, while list and
  // slot cells sit deeper, so a resting screen gives 0.
  int CopiesUnderCanvas() {
    int n = 0;
    engine::Transform* canvas = d_.Find("Canvas")->transform();
    for (int i = 0; i < canvas->childCount(); ++i) {
      engine::GameObject* child = canvas->GetChild(i)->gameObject();
      if (engine::Handle<engine::GameObject>(child) && child->GetComponent<EquipItem>()) ++n;
    }
    return n;
  }
  // Writes the records without telling the screen. The level goes in after the item is owned,
  // since the entry is then overwritten with the wanted level.
  void Own(EquipType type, const std::string& id, int level) {
    RecordUtil::GetNewEquip(type, id);
    (*player().OwnEquipLevelDict(type))[id] = level;
  }

  int closes_ = 0;
};

// Owned items go from high rarity to low, and by level within a rarity: "1005" has rarity 2, then
// "1004" at level 5 comes before "1003" at level 3. Items not owned go the other way, from low
// rarity to high, with equal rarities here in id order.
TEST_F(EquipScreen, TheListPutsOwnedItemsByRarityAndLevelFirstThenTheRestByRarityAndLeavesOutTheWornOne) {
  Open();
  Own(EquipType::Arms, "1003", 3);  // rarity 1
  Own(EquipType::Arms, "1004", 5);  // rarity 1
  Own(EquipType::Arms, "1005", 1);  // rarity 2
  // With false the cells are there after one frame, so the order can be read without waiting for a
  // pop-in.
  Screen()->RefreshScrollview(EquipType::Arms, false);
  d_.Frames(1);
  EXPECT_EQ(ListIds(), (std::vector<std::string>{"1005", "1004", "1003", "1002"})) << "1001 is worn";
  Screen()->RefreshScrollview(EquipType::Helmet, false);
  d_.Frames(1);
  EXPECT_EQ(ListIds(), (std::vector<std::string>{"1002", "1003", "1004", "1005"})) << "none owned: rarity 0, 1, 1, 2";
  // Owning arms of the same ids must not unlock helmets, because ownership is kept for each type.
  std::vector<bool> locked;
  for (EquipItem* cell : ListCells()) locked.push_back(cell->_isLocked);
  EXPECT_EQ(locked, (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(ListCells()[0]->_lockedGo->activeSelf());
  EXPECT_FALSE(ListCells()[0]->_levelText->gameObject()->activeSelf());
}

TEST_F(EquipScreen, SettingAnItemWearsItSavesAtOnceAndSwapsItWithTheOldOneInTheList) {
  Open();
  Own(EquipType::Arms, "1002", 1);
  // The arguments travel as std::any, which keeps the exact type. The id is wrapped as a
  // std::string because a bare literal would be stored as a const char* and not match a cast to
  // std::string.
  ListenerManager::Instance()->Trigger(ListenerType::EquipSet, {std::any(EquipType::Arms), std::any(std::string("1002"))});
  d_.Frames(1);
  EXPECT_EQ(SlotCell("Arms")->_equipId, "1002");
  // The tag has to be on the new slot cell too, since a drop is recognised by the "EquipSlot" tag
  // under the finger.
  EXPECT_EQ(SlotCell("Arms")->gameObject()->tag(), "EquipSlot");
  const std::vector<std::string> ids = ListIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "1001"), ids.end()) << "the old one is back in the list";
  EXPECT_EQ(std::find(ids.begin(), ids.end(), "1002"), ids.end());
  EXPECT_NE(prefs().GetString("equipSetDict").find("1002"), std::string::npos) << "saved at once";
  engine::Transform* sword = Screen()->_player->transform()->Find("Swordsman/sword/Sword02");
  EXPECT_TRUE(sword->gameObject()->activeSelf()) << "the preview wears it";
}

// The bar's scale is the experience divided by the need, held at 1: 10/20 gives 0.5, and 150/20
// would be 7.5 but shows a full bar. The text still gives the real 150.
TEST_F(EquipScreen, TheStatsLevelEnergyAndExperienceBarShowTheRecords) {
  struct Case {
    int curExp;
    float fill;
    const char* text;
  };
  // Level 1 needs 20 (the "exp" row: 15 a level over 20).
  for (const Case c : {Case{0, 0, "0/20"}, Case{10, 0.5f, "10/20"}, Case{150, 1, "150/20"}}) {
    SCOPED_TRACE(c.curExp);
    // Set before Open, which enters home and builds the screen from these records.
    prefs().SetInt("curExp", c.curExp);
    prefs().SetInt("energy", 7);
    Open();
    EXPECT_EQ(d_.Text(kScreen + "ExhibitionBg/exp/exp_bg/Text"), c.text);
    EXPECT_FLOAT_EQ(Screen()->_expTrans->localScale().x, c.fill);
    EXPECT_EQ(d_.Text(kScreen + "ExhibitionBg/exp/lv/level"), "1");
    EXPECT_EQ(d_.Text(kScreen + "ExhibitionBg/strength_nu"), "7");
    // The labels are compared with the preview hero's own values, so the test holds whatever the
    // tables say. The check that its health is above 0 keeps two zeros from passing as a match.
    Player* hero = Screen()->_player.get();
    EXPECT_EQ(d_.Text(kScreen + "attributeBG/hp/hp_data"), std::to_string(hero->MaxHp()));
    EXPECT_EQ(d_.Text(kScreen + "attributeBG/attack/attack_data"), std::to_string(hero->Atk()));
    EXPECT_EQ(d_.Text(kScreen + "attributeBG/cri/cri_data"), std::to_string(hero->Cri()));
    EXPECT_GT(hero->MaxHp(), 0);
  }
}

// With both values of the "exp" row at 0 the need is 0 at each level. Dividing 5 by it would give
// an infinite scale, so the bar must come out as exactly 1.
TEST_F(EquipScreen, ANeedOfNothingShowsAFullBarNotADivisionByIt) {
  // This text takes the place of the whole table, so the "hp" row is supplied again beside the
  // changed "exp" row.
  texts_["PlayerBaseTemplate"] = JoinRows({RowText<PlayerBaseTemplate>("hp", {{"value_a", "15"}, {"value_b", "100"}}),
                                           RowText<PlayerBaseTemplate>("exp", {{"value_a", "0"}, {"value_b", "0"}})});
  OverrideTables();
  prefs().SetInt("curExp", 5);
  Open();
  EXPECT_EQ(d_.Text(kScreen + "ExhibitionBg/exp/exp_bg/Text"), "5/0");
  EXPECT_FLOAT_EQ(Screen()->_expTrans->localScale().x, 1);
}

TEST_F(EquipScreen, TheCurrentTabDoesNothingAnotherRebuildsTheListWithItsPopIn) {
  Open();
  EXPECT_TRUE(d_.Visible(kScreen + "Arms_BT/Choice"));
  EXPECT_TRUE(d_.Visible(kScreen + "Helmet_BT/Unchecked"));
  // A handle turns false when its cell is destroyed, which shows whether a click rebuilt the list
  // even if the new cells look the same.
  engine::Handle<EquipItem> first(ListCells()[0]);
  ASSERT_TRUE(d_.Click(kScreen + "Arms_BT/Choice"));
  d_.Frames(1);
  EXPECT_TRUE(first) << "the listed kind's tab keeps the list";
  ASSERT_TRUE(d_.Click(kScreen + "Helmet_BT/Unchecked"));
  d_.Frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Screen()->_curEquipType, EquipType::Helmet);
  EXPECT_TRUE(d_.Visible(kScreen + "Helmet_BT/Choice"));
  EXPECT_FALSE(d_.Visible(kScreen + "Arms_BT/Choice"));
  // Four helmets are listed besides the worn one. None is there after the first frame, one after a
  // further 0.12 s, and all four once another 0.6 s has passed, so the cells come one after
  // another.
  EXPECT_EQ(ListIds().size(), 0u) << "the worn helmet keeps the first place in the timing";
  d_.Advance(0.12f);
  EXPECT_EQ(ListIds().size(), 1u) << "the others pop in after";
  d_.Advance(0.6f);
  EXPECT_EQ(ListIds().size(), 4u);
}

// The outcome depends on where the cell sits, whether the item is owned and where the screen was
// opened from. A locked cell leads to the offer from home but only to a tip in a level, and a
// slot's detail comes without the equip button.
TEST_F(EquipScreen, ATapOnACellOpensItsDetailTheGachaOfferOrATip) {
  struct Case {
    const char* name;
    UIFromType from;
    bool slot;     // the worn arms' slot cell, else the list's first cell (locked "1002")
    bool owned;    // "1002" owned first
    bool detail;
    bool equipButton;
    bool jump;
    const char* tip;
  };
  const Case cases[] = {
      // Ownership is saved at once, so the owned case comes last.
      {"locked cell at home", UIFromType::Home, false, false, false, false, true, ""},
      {"locked cell in a level", UIFromType::Level, false, false, false, false, false, "装备未解锁"},
      {"slot cell", UIFromType::Home, true, false, true, false, false, ""},
      {"owned list cell", UIFromType::Home, false, true, true, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.from);
    if (c.owned) {
      RecordUtil::GetNewEquip(EquipType::Arms, "1002");
      // The records alone do not unlock a cell already on screen, so the list is rebuilt before
      // the tap.
      Screen()->RefreshScrollview(EquipType::Arms, false);
      d_.Frames(1);
    }
    TapOn(c.slot ? SlotCell("Arms")->gameObject() : ListCell("1002")->gameObject());
    d_.Frames(1);
    EquipExhibitionPanel* detail = world().FindObjectOfType<EquipExhibitionPanel>();
    EXPECT_EQ(detail != nullptr, c.detail);
    if (detail) {
      EXPECT_EQ(detail->_equipId, c.slot ? "1001" : "1002");
      EXPECT_EQ(d_.Visible("Canvas/EquipExhibitionPanel/bg/BtnLayout/equipment"), c.equipButton);
      EXPECT_FALSE(Screen()->_player->gameObject()->activeSelf()) << "the preview hides behind the detail";
    }
    EXPECT_EQ(world().FindObjectOfType<JumpPanel>() != nullptr, c.jump);
    EXPECT_EQ(d_.Text("Canvas/Tips/text").value_or(""), c.tip);
    // Lets the tip of this case run out, since the next one may expect none.
    d_.Advance(2.0f);
  }
}

// The second click lands while the screen is still closing and must not count as another close, so
// the callback runs once.
TEST_F(EquipScreen, ClosingPlaysItsOutAnimationThenCallsBackAndLetsGoOfItsKeys) {
  Open();
  ASSERT_TRUE(d_.Click(kScreen + "x"));
  ASSERT_TRUE(d_.Click(kScreen + "x"));
  EXPECT_NE(Screen(), nullptr) << "the out-animation plays first";
  d_.Advance(0.5f);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(closes_, 1);
  // The keys themselves must be gone from the dictionary. A listener left behind would be called
  // for a destroyed screen the next time its event is triggered.
  for (const char* key : {ListenerType::EquipItemClick, ListenerType::EquipSet, ListenerType::EquipRefresh,
                          ListenerType::JumpToDrawPanel})
    EXPECT_EQ(ListenerManager::Instance()->EventListerDict.count(key), 0u) << key;
}

// ---- dragging

class EquipDrag : public EquipScreen {
 protected:
  // At home on the helmet tab with the helmet "1003" owned.
  void OpenOnHelmets() {
    Open();
    RecordUtil::GetNewEquip(EquipType::Helmet, "1003");
    // The click does two jobs: it shows the helmets and rebuilds the list, so "1003", owned just
    // before, comes up unlocked. The second after it lets each cell pop in, as a cell has to exist
    // before a drag can start on it.
    ASSERT_TRUE(d_.Click(kScreen + "Helmet_BT/Unchecked"));
    d_.Advance(1.0f);
  }
  engine::Vec2 At(EquipItem* cell) { return CenterOf(cell->gameObject()); }
  engine::ScrollRect* Scroll() { return Screen()->_scrollRect.get(); }
};

// The slot under the finger only says that the drop counts. The item's own type decides where it
// is worn, so the arms stay "1001" although the helmet was dropped on them.
TEST_F(EquipDrag, HeldLongEnoughAnOwnedItemDroppedOnAnySlotIsWornInTheSlotOfItsKind) {
  OpenOnHelmets();
  d_.Drag(At(ListCell("1003")), At(SlotCell("Arms")), 0.6f, 0.3f);
  d_.Frames(1);
  EXPECT_EQ(WornEquipId(EquipType::Helmet), "1003") << "a helmet dropped on the arms slot is worn as the helmet";
  EXPECT_EQ(WornEquipId(EquipType::Arms), "1001");
  EXPECT_EQ(SlotCell("Helmet")->_equipId, "1003");
  EXPECT_NE(prefs().GetString("equipSetDict").find("1003"), std::string::npos);
  EXPECT_EQ(CopiesUnderCanvas(), 0) << "the copy is gone";
  // The log shows that the drop was recognised by the tag it hit, not by the slot's name.
  EXPECT_TRUE(log_.Contains("Raycast = EquipSlot"));
}

// The limit lies between the two holds: after 0.4 s a move only scrolls, after 0.6 s it lifts a
// copy. The pointer is driven by hand because the copy has to be counted while the finger is still
// down.
TEST_F(EquipDrag, TheHoldBeforeTheFingerMovesTellsADragFromAScroll) {
  struct Case {
    float hold;
    bool lifts;
  };
  for (const Case c : {Case{0.4f, false}, Case{0.6f, true}}) {
    SCOPED_TRACE(c.hold);
    OpenOnHelmets();
    EquipItem* cell = ListCell("1003");
    const engine::Vec2 from = At(cell);
    int copiesSeen = 0;
    // Press, hold, and move a little: the copy is there while the finger is down.
    d_.input().PushPointerDown(from);
    d_.Frames(1);
    d_.AdvanceReal(c.hold);
    // Ten steps of 12 move the finger 120 upwards. The highest count is kept, as a copy may appear
    // part-way through the move.
    for (int i = 1; i <= 10; ++i) {
      d_.input().PushPointerMove(from + engine::Vec2{0, 12.0f * static_cast<float>(i)});
      d_.Frames(1);
      copiesSeen = std::max(copiesSeen, CopiesUnderCanvas());
    }
    EXPECT_EQ(copiesSeen, c.lifts ? 1 : 0);
    EXPECT_EQ(Scroll()->dragging(), true) << "the scroll view took the drag's beginning either way";
    // Released where the last move ended, so letting go adds no movement of its own.
    d_.input().PushPointerUp(from + engine::Vec2{0, 120});
    d_.Frames(1);
    EXPECT_FALSE(Scroll()->dragging()) << "and its end, with or without a copy";
    // Both flags must be cleared when the drag ends, whichever kind it was. Left set, they would
    // describe a drag that is over, and the tap below has to open the detail again.
    EXPECT_FALSE(cell->isDragScrollview);
    EXPECT_FALSE(cell->isDragging);
    EXPECT_EQ(CopiesUnderCanvas(), 0);
    EXPECT_EQ(WornEquipId(EquipType::Helmet), "1001") << "dropped over nothing tagged: nothing worn";
    d_.Advance(0.5f);
    // The cell is looked up again, in case the release rebuilt the list.
    TapOn(ListCell("1003")->gameObject());
    d_.Frames(1);
    EXPECT_NE(world().FindObjectOfType<EquipExhibitionPanel>(), nullptr) << "the next tap counts again";
    d_.Advance(2.0f);
  }
}

// The hold of 0.8 is longer than the 0.6 that lifts an owned item, so it is the missing ownership
// that stops this one. The helmet worn from the start stays on.
TEST_F(EquipDrag, ALockedItemIsNeverLifted) {
  OpenOnHelmets();
  d_.Drag(At(ListCell("1004")), At(SlotCell("Helmet")), 0.8f, 0.3f);
  d_.Frames(1);
  EXPECT_EQ(WornEquipId(EquipType::Helmet), "1001");
  EXPECT_EQ(CopiesUnderCanvas(), 0);
}

// The copy hangs under the canvas, not under the list, so clearing the list's children would not
// remove it. It has to go together with the cell it was lifted from.
TEST_F(EquipDrag, AListRebuiltMidDragTakesTheCopyWithIt) {
  OpenOnHelmets();
  const engine::Vec2 from = At(ListCell("1003"));
  d_.input().PushPointerDown(from);
  d_.Frames(1);
  d_.AdvanceReal(0.6f);
  for (int i = 1; i <= 5; ++i) {
    d_.input().PushPointerMove(from + engine::Vec2{0, 15.0f * static_cast<float>(i)});
    d_.Frames(1);
  }
  // Without a copy in the air the rest would prove nothing, so the test stops here if the lift
  // failed.
  ASSERT_EQ(CopiesUnderCanvas(), 1);
  Screen()->RefreshScrollview(EquipType::Arms, false);
  d_.Frames(1);
  EXPECT_EQ(CopiesUnderCanvas(), 0);
  // The finger comes up after its cell is gone. That late release must neither bring a copy back
  // nor log an error.
  d_.input().PushPointerUp(from);
  d_.Frames(2);
  EXPECT_EQ(CopiesUnderCanvas(), 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
