// The skill screen: the list of the selected slot with its marker and pop-in, slot changes
// (quick ones included), equipping into the idle slot and the chain, the save on close, the
// locked skills at home and in a level, and a list closed by its own button.
#include <any>
#include <string>
#include <vector>

#include "data/config/player_skill_template.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/meta/home_fixture.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/level/jump_panel.hpp"
#include "ui/meta/draw_panel.hpp"
#include "ui/meta/skill_exhibition_panel.hpp"
#include "ui/meta/skill_item.hpp"
#include "ui/meta/skill_panel.hpp"
#include "ui/meta/skill_select_panel.hpp"

namespace {

using home_test::HomeTest;

// The three paths build on each other at namespace scope. Within one source file such constants
// are initialised in order of declaration, so kScreen has to stay above kChain and kList.
const std::string kScreen = "Canvas/SkillPanel/";
const std::string kChain = kScreen + "FightSkillRoutePanel/Skill/branch01/";
const std::string kList = kScreen + "SkillSelectPanel/";

// Fixture for the skill screen: Open creates it and records its closing, while the helpers read
// the list's live cells and markers and equip through real taps.
class SkillScreen : public HomeTest {
 protected:
  SkillPanel* Open(UIFromType from = UIFromType::Home) {
    GoHome();
    // Reset for each screen, because some tests call Open more than once and then expect a count
    // that belongs to the last screen alone.
    closes_ = 0;
    SkillPanel* screen = PanelManager::Create<SkillPanel>(
        SkillPanel::kPath, d_.Find("Canvas")->transform(), [this, from](SkillPanel* panel) {
          panel->fromType = from;
          AddCallback(panel->onCloseCallback, [this] {
            ++closes_;
            // Sampled inside the close callback, since only that moment shows which of the two
            // came first. Asked later, the gacha panel would be found in either order.
            gachaOpenAtClose_ = world().FindObjectOfType<DrawPanel>() != nullptr;
          });
        });
    // After this single frame the list holds just its first cell. A test that needs the later
    // cells has to advance time itself.
    d_.Frames(1);
    return screen;
  }
  SkillSelectPanel* List() { return world().FindObjectOfType<SkillSelectPanel>(true); }
  // The keys of the list's live cells, in order, and which of them show their lock.
  std::vector<std::string> Cells(std::vector<bool>* locked = nullptr) {
    std::vector<std::string> keys;
    engine::Transform* box = List()->_skillBoxTrans.get();
    for (int i = 0; i < box->childCount(); ++i) {
      engine::GameObject* cell = box->GetChild(i)->gameObject();
      if (!engine::Handle<engine::GameObject>(cell)) continue;  // destroyed, going at the frame's end
      SkillItem* item = cell->GetComponent<SkillItem>();
      keys.push_back(item->_skillTem->key);
      // Appends and never clears, so a caller that reuses its vector must empty it first. Entry i
      // of the flags belongs to entry i of the returned keys.
      if (locked) locked->push_back(item->isLocked);
    }
    return keys;
  }
  engine::GameObject* Cell(const std::string& key) {
    engine::Transform* box = List()->_skillBoxTrans.get();
    for (int i = 0; i < box->childCount(); ++i) {
      SkillItem* item = box->GetChild(i)->gameObject()->GetComponent<SkillItem>();
      if (item && item->_skillTem && item->_skillTem->key == key) return item->gameObject();
    }
    // The failure is recorded but does not stop the test. Returning the box in place of null lets
    // the caller go on using the pointer without a crash.
    ADD_FAILURE() << "no cell of skill " << key;
    return box->gameObject();
  }
  std::vector<int> MarkersShown() {
    std::vector<int> shown;
    // Looks at jiao0 to jiao4, one marker per slot. The plain "jiao" that slides is left out, so
    // an empty result goes together with the sliding marker being on show.
    for (int s = 0; s < 5; ++s)
      if (d_.Visible(kList + "jiao" + std::to_string(s))) shown.push_back(s);
    return shown;
  }
  // Opens the detail of a listed skill and equips it into the selected slot.
  void Equip(const std::string& key) {
    TapOn(Cell(key));
    // The skill must be unlocked, as a tap on a locked one opens no detail. A failed ASSERT leaves
    // this helper only, and the calling test carries on.
    ASSERT_TRUE(d_.Visible(kScreen + "SkillExhibitionPanel")) << key;
    ASSERT_TRUE(d_.Click(kScreen + "SkillExhibitionPanel/bg/equipment"));
    d_.Frames(2);
  }

  int closes_ = 0;
  bool gachaOpenAtClose_ = false;
};

TEST_F(SkillScreen, ItOpensOnTheFirstChainSlotWithItsSkillsPoppingInAndTheMarkerInPlace) {
  Open();
  EXPECT_TRUE(d_.Visible(kList + "skillBox"));
  EXPECT_FALSE(d_.Visible(kScreen + "SkillExhibitionPanel"));
  EXPECT_EQ(MarkersShown(), std::vector<int>{1});
  EXPECT_FALSE(d_.Visible(kList + "jiao")) << "the first refresh shows the slot's own marker";
  std::vector<bool> locked;
  EXPECT_EQ(Cells(&locked), std::vector<std::string>{"1001"}) << "the first cell comes at once";
  EXPECT_EQ(List()->_skillBoxTrans->GetChild(0)->localScale().x, 1) << "and without pop-in";
  // A tenth of a second is enough for the second cell to exist but not for its pop-in to end, so
  // its scale is still below 1 here and reaches 1 after the next 0.4 seconds.
  d_.Advance(0.1f);
  locked.clear();
  EXPECT_EQ(Cells(&locked), (std::vector<std::string>{"1001", "1021"}));
  EXPECT_EQ(locked, (std::vector<bool>{false, true})) << "1021 is not owned";
  EXPECT_LT(List()->_skillBoxTrans->GetChild(1)->localScale().x, 1) << "the second pops in";
  d_.Advance(0.4f);
  EXPECT_EQ(List()->_skillBoxTrans->GetChild(1)->localScale().x, 1);
  EXPECT_EQ(TopPanel::Instance()->_mStyle, TopPanelStyle::NoSetting);
}

TEST_F(SkillScreen, AnotherChainCellSlidesTheMarkerAndListsItsSlotTheSelectedOneDoesNothing) {
  Open();
  d_.Advance(0.3f);
  ASSERT_TRUE(d_.Click(kChain + "Skill03"));
  d_.Advance(0.3f);
  EXPECT_EQ(MarkersShown(), std::vector<int>{});
  ASSERT_TRUE(d_.Visible(kList + "jiao"));
  // Returns the whole anchored position, so the comparison covers the height as well as x.
  auto anchoredX = [&](const char* marker) {
    return engine::testing::FindWidget(world(), kList + marker)->GetComponent<engine::RectTransform>()->anchoredPosition;
  };
  EXPECT_EQ(anchoredX("jiao"), anchoredX("jiao3")) << "slid over slot 3, at the markers' height";
  EXPECT_EQ(Cells(), (std::vector<std::string>{"1003", "1023"}));

  // A handle turns false once its object is destroyed. Comparing keys would miss a rebuild,
  // because a rebuilt list of the same slot has the same keys.
  engine::Handle<engine::GameObject> first(List()->_skillBoxTrans->GetChild(0)->gameObject());
  ASSERT_TRUE(d_.Click(kChain + "Skill03"));
  d_.Frames(2);
  EXPECT_TRUE(first) << "the selected slot's list is not rebuilt";

  ASSERT_TRUE(d_.Click(kScreen + "FightSkillRoutePanel/Skill_S"));
  d_.Advance(0.3f);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"1011", "1012"})) << "the idle cell lists slot 0";
}

TEST_F(SkillScreen, AQuickChangeOfSlotNeverMixesTheCellsOfTwoSlots) {
  Open();
  // Clicked one frame after opening, when slot 1 has shown 1001 but not yet 1021. If the waiting
  // cell were not dropped, 1021 would turn up among the cells of slot 4.
  ASSERT_TRUE(d_.Click(kChain + "Skill04"));  // slot 1's second cell is still waiting
  d_.Advance(0.5f);
  EXPECT_EQ(Cells(), (std::vector<std::string>{"1004", "1024", "1025"}));
}

TEST_F(SkillScreen, EquippingChangesTheIdleSkillOrTheChainPositionOfTheSlotAndItsCellOnly) {
  struct Case {
    const char* slotCell;  // below the chain display
    const char* key;
    // The idle skill and chain expected after equipping. One of the two stays at its starting
    // value in each case, which shows that the other kind of slot is untouched.
    std::string idle;
    std::vector<std::string> chain;
  };
  const Case cases[] = {
      {"Skill_S", "1012", "1012", {"1001", "1002", "1003", "1004"}},
      {"Skill/branch01/Skill02", "1022", "1011", {"1001", "1022", "1003", "1004"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case needs the starting equipment again: the second expects the idle skill 1011,
    // although the first has just changed it to 1012.
    Open();
    const std::string savedIdle = prefs().GetString("idleSkillId"), savedChain = prefs().GetString("mainSkillList");
    // Granted before the slot's list is built, so that the cell is unlocked and its detail can
    // open.
    RecordUtil::GetNewSkill(c.key);
    ASSERT_TRUE(d_.Click(kScreen + "FightSkillRoutePanel/" + c.slotCell));
    d_.Advance(0.3f);
    Equip(c.key);
    EXPECT_EQ(RecordUtil::GetIdleSkillId(), c.idle);
    EXPECT_EQ(player().mainSkillList, c.chain);
    SkillItem* cell = d_.Find(kScreen + "FightSkillRoutePanel/" + c.slotCell)->GetComponent<SkillItem>();
    EXPECT_EQ(cell->_skillTem->key, c.key) << "the display shows it at once";
    EXPECT_FALSE(d_.Visible(kScreen + "SkillExhibitionPanel"));
    EXPECT_TRUE(d_.Visible(kList + "skillBox")) << "the list is rebuilt for the slot";
    EXPECT_EQ(prefs().GetString("idleSkillId"), savedIdle) << "nothing is written before the screen closes";
    EXPECT_EQ(prefs().GetString("mainSkillList"), savedChain);
  }
}

TEST_F(SkillScreen, ClosingWritesTheChainAndTheIdleSkillOnceAndLetsGoOfItsKeys) {
  Open();
  // Only the first cell exists at this point. The cell of 1021 is made afterwards, finds the skill
  // owned and can be equipped.
  RecordUtil::GetNewSkill("1021");
  d_.Advance(0.3f);
  Equip("1021");
  ASSERT_TRUE(d_.Click(kScreen + "CloseBtn"));
  EXPECT_EQ(closes_, 1);
  d_.Frames(1);
  EXPECT_EQ(world().FindObjectOfType<SkillPanel>(), nullptr);
  EXPECT_EQ(prefs().GetString("idleSkillId"), "1011");
  const std::string chain = prefs().GetString("mainSkillList");
  // Looks for the key inside the saved text, so the test does not depend on how the list is
  // joined.
  EXPECT_NE(chain.find("1021"), std::string::npos) << chain;
  for (const char* key : {ListenerType::SkillItemClick, ListenerType::SkillSelectClose, ListenerType::SkillExhibitionClose,
                          ListenerType::SkillEquiped, ListenerType::SkillUnlock, ListenerType::JumpToDrawPanel}) {
    SCOPED_TRACE(key);
    // Asks for the key itself to be gone from the dictionary; an entry left behind with no
    // listeners would fail.
    EXPECT_EQ(ListenerManager::Instance()->EventListerDict.count(key), 0u);
  }
  for (const engine::LogLine& line : log_.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(SkillScreen, ALockedSkillShowsATipInALevelAndOffersTheGachaAtHome) {
  // The order matters: the home round comes last, so that its jump panel is still open for the
  // click after the loop.
  for (const UIFromType from : {UIFromType::Level, UIFromType::Home}) {
    SCOPED_TRACE(static_cast<int>(from));
    Open(from);
    d_.Advance(0.3f);
    ASSERT_EQ(Cells(), (std::vector<std::string>{"1001", "1021"}));
    engine::GameObject* locked = Cell("1021");
    EXPECT_FALSE(locked->transform()->Find("icon")->gameObject()->activeSelf());
    EXPECT_TRUE(locked->transform()->Find("Locked")->gameObject()->activeSelf());
    TapOn(locked);
    EXPECT_FALSE(d_.Visible(kScreen + "SkillExhibitionPanel"));
    const bool level = from == UIFromType::Level;
    // A missing tip reads as empty text, so the home round passes whether the tip object is absent
    // or blank.
    EXPECT_EQ(d_.Text("Canvas/Tips/text").value_or(""), level ? "技能未解锁" : "");
    EXPECT_EQ(world().FindObjectOfType<JumpPanel>() != nullptr, !level);
    d_.Advance(2.0f);
  }
  ASSERT_TRUE(d_.Click("Canvas/JumpPanel/ok"));
  EXPECT_EQ(closes_, 1) << "going to the gacha closes the skill screen";
  EXPECT_FALSE(gachaOpenAtClose_) << "the screen closes before the gacha opens, so it stays under it";
  EXPECT_NE(world().FindObjectOfType<DrawPanel>(), nullptr);
}

TEST_F(SkillScreen, WithTheListClosedNothingIsEquippedOrRebuiltUntilASlotIsChosenAgain) {
  Open();
  d_.Advance(0.3f);
  ASSERT_TRUE(d_.Click(kList + "bg/x"));
  EXPECT_FALSE(d_.Visible(kList + "skillBox"));
  ListenerManager* bus = ListenerManager::Instance();
  // Sent straight over the bus, with no slot selected. Had slot 1 stayed selected, the chain would
  // become 1002, 1002, 1003, 1004.
  bus->Trigger(ListenerType::SkillEquiped, {std::any(std::string("1002"))});
  bus->Trigger(ListenerType::SkillExhibitionClose);
  d_.Frames(2);
  EXPECT_EQ(player().mainSkillList, (std::vector<std::string>{"1001", "1002", "1003", "1004"}));
  EXPECT_EQ(RecordUtil::GetIdleSkillId(), "1011");
  EXPECT_FALSE(d_.Visible(kList + "skillBox"));
  EXPECT_EQ(Errors(), std::vector<std::string>{});

  // A click on the selected slot does nothing, so the list coming back proves that closing it also
  // cleared the selection.
  ASSERT_TRUE(d_.Click(kChain + "Skill01")) << "the slot it had is not selected any more";
  d_.Advance(0.3f);
  EXPECT_TRUE(d_.Visible(kList + "skillBox"));
  EXPECT_EQ(Cells(), (std::vector<std::string>{"1001", "1021"}));
}

TEST_F(SkillScreen, ASkillGainedWhileOpenIsUnlockedInTheList) {
  Open();
  d_.Advance(0.3f);
  RecordUtil::GetNewSkill("1021");
  player().SaveSkillSet();
  // One frame has to be enough. A list refilled with the usual delay between cells would hold only
  // 1001 here.
  d_.Frames(1);
  std::vector<bool> locked;
  EXPECT_EQ(Cells(&locked), (std::vector<std::string>{"1001", "1021"}));
  EXPECT_EQ(locked, (std::vector<bool>{false, false}));
}

}  // namespace
