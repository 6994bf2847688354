// The new-equipment panel from its template: the new item at level 1 against the worn one at
// its owned level, the colours and hidden rows, and one callback per panel.
#include <string>

#include <gtest/gtest.h>

#include "data/config/helmet_template.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"
#include "ui/level/receive_panel.hpp"

namespace {

constexpr const char* kPanel = "Canvas/ReceivePanel/";

class ReceivePanelTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    // The worn helmet 1001 at level 3: hp 2 x 2 + 10 = 14, attack 1 x 2 + 4 = 6, no critical.
    texts_["HelmetTemplate"] = JoinRows({
        RowText<HelmetTemplate>("1001", {{"hp_a", "2"}, {"hp_b", "10"}, {"atk_a", "1"}, {"atk_b", "4"}}),
        RowText<HelmetTemplate>("better", {{"icon", "helmet_03"}, {"hp_b", "30"}, {"atk_b", "6"}, {"cri_b", "3"}}),
        RowText<HelmetTemplate>("worse", {{"icon", "helmet_02"}, {"hp_b", "9"}, {"atk_b", "6"}}),
    });
    LoadRecords();
    *player().ownHelmetLevelDict.Find("1001") = 3;
  }

  ReceivePanel* Open(const std::string& id) {
    ReceivePanel* panel = PanelManager::Create<ReceivePanel>(ReceivePanel::kPath, canvas(), [this](ReceivePanel* p) {
      p->onConfirmCallback = [this] { ++kept_; };
      p->onEquipCallback = [this] { ++worn_; };
    });
    if (panel) panel->InitPanel(EquipType::Helmet, id);
    d_.Frames(1);
    return panel;
  }

  // A stat row as seen: hidden, or worn and new values and whether the new one is red.
  struct RowSeen {
    bool shown = false;
    std::string worn, fresh;
    bool red = false;
    bool operator==(const RowSeen&) const = default;
  };
  RowSeen Row(const std::string& row, const std::string& prefix) {
    const std::string path = kPanel + row;
    if (!d_.Visible(path)) return {};
    const engine::Text* fresh = world().Find(path + "/" + prefix + "NumberX")->GetComponent<engine::Text>();
    return {true, d_.Text(path + "/" + prefix + "Number").value_or("?"), fresh->text, fresh->color == ReceivePanel::kWorseColor};
  }

  int kept_ = 0;
  int worn_ = 0;
};

TEST_F(ReceivePanelTest, RowsCompareTheNewItemWithTheWornOne) {
  const struct {
    const char* id;
    RowSeen hp, attack, crit;
  } cases[] = {
      {"better", {true, "14", "30", false}, {true, "6", "6", false}, {true, "0", "3", false}},
      {"worse", {true, "14", "9", true}, {true, "6", "6", false}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ReceivePanel* panel = Open(c.id);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Row("HP", "HP"), c.hp);
    EXPECT_EQ(Row("attack", "attack"), c.attack);
    EXPECT_EQ(Row("Crit", "Crit"), c.crit);
    world().Destroy(panel->gameObject());
    d_.Frames(1);
  }
}

TEST_F(ReceivePanelTest, EachButtonClosesThePanelAndCallsItsOwnCallbackOnceASecondLater) {
  const struct {
    const char* button;
    int kept, worn;
  } cases[] = {{"ok", 1, 0}, {"Equip", 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    kept_ = worn_ = 0;
    engine::Handle<ReceivePanel> panel(Open("better"));
    ASSERT_TRUE(d_.Click(kPanel + std::string(c.button)));
    EXPECT_EQ(panel->mAnimator->currentStateName(), ReceivePanel::kOutState);
    panel->Keep();  // a second press while it goes
    panel->Equip();
    d_.Advance(0.8f);
    EXPECT_EQ(kept_ + worn_, 0);
    d_.Advance(0.4f);
    EXPECT_EQ(kept_, c.kept);
    EXPECT_EQ(worn_, c.worn);
    EXPECT_FALSE(panel);
  }
}

}  // namespace
