// The reward cell: what it shows for each kind of reward, set up either way, and after an
// owned prize was turned into gold. Cells come from the game's own template and atlases; the
// table rows come from memory.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/boot/register_game_components.hpp"
#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/data/config/table_test_support.hpp"
#include "ui/meta/draw_item.hpp"

namespace {

class DrawItemTest : public ::testing::Test {
 protected:
  // Rows are keyed by the id that prizes and drops carry, and their rarities differ on purpose, so
  // that a frame taken from the wrong row shows up. The texts and the component registry are ready
  // before any cell is instantiated.
  DrawItemTest() {
    texts_["DrawCoinTemplate"] =
        JoinRows({RowText<DrawCoinTemplate>("1", {{"rare", "0"}, {"num", "30"}, {"icon", "coin_small"}}),
                  RowText<DrawCoinTemplate>("4", {{"rare", "1"}, {"num", "500"}, {"icon", "coin_large"}})});
    texts_["HelmetTemplate"] = RowText<HelmetTemplate>("1003", {{"icon", "helmet_03"}, {"rare", "1"}});
    texts_["ArmorTemplate"] = RowText<ArmorTemplate>("1005", {{"icon", "armor_05"}, {"rare", "2"}});
    texts_["ArmsTemplate"] = RowText<ArmsTemplate>("1001", {{"icon", "arms_01"}, {"rare", "0"}});
    texts_["PlayerSkillTemplate"] = RowText<PlayerSkillTemplate>("1024", {{"icon", "skill_1024"}, {"rare", "2"}});
    UseTableTexts(texts_);
    // Needed so that the template's components become real classes; NewCell looks for the DrawItem
    // among them.
    RegisterGameComponents(world().Get<engine::ComponentRegistry>());
    canvas_ = world().CreateGameObject<engine::RectTransform>("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }

  engine::World& world() { return driver_.world(); }

  // Returns null when the template could not be instantiated. The cell hangs on the canvas under
  // its template's name, which is where Look searches for it.
  DrawItem* NewCell() {
    engine::GameObject* cell = engine::Instantiate(world(), DrawItem::kTemplatePath, canvas_->transform());
    return cell ? cell->GetComponent<DrawItem>() : nullptr;
  }

  // What the cell shows.
  struct Seen {
    std::string picture;  // sprite path, "" when no picture shows
    std::string title;
    int frame = -1;       // the one rarity frame shown, -1 for none or several
    bool replaced = false;
    // Compares all four members, so one EXPECT_EQ checks the whole look. The defaults above let a
    // case leave out the marker when it is not expected.
    bool operator==(const Seen&) const = default;
  };
  // A prize or drop and what its cell shows.
  struct LookCase {
    const char* name;
    ItemType type;
    const char* id;
    Seen seen;
  };

  // Reads the cell by path and then destroys it. The pointer passed in is dead afterwards, so a
  // cell can be looked at once only, and no second cell may stand on the canvas at the same time.
  Seen Look(DrawItem* cell) {
    driver_.Frames(1);
    Seen seen;
    const std::string root = "Canvas/DrawItem/";
    engine::GameObject* ico = driver_.Find(root + "ico");
    // A picture that exists but is hidden counts as none and leaves the path empty.
    if (ico && driver_.Visible(root + "ico")) {
      const engine::Image* image = ico->GetComponent<engine::Image>();
      EXPECT_FALSE(image->sprite()->missing) << image->sprite()->path;
      seen.picture = image->sprite()->path;
      const engine::Vec2 size = ico->GetComponent<engine::Image>()->rectTransform()->sizeDelta;
      EXPECT_EQ(size, image->sprite()->size) << "the picture at its own size";
    }
    seen.title = driver_.Text(root + "title").value_or("");
    // Counting the visible frames catches a cell that shows two at once: the index alone would
    // hide that, so any count but one is reported as -1.
    int shown = 0;
    for (int i = 0; i < 3; ++i)
      if (driver_.Visible(root + "rare/rare" + std::to_string(i))) {
        ++shown;
        seen.frame = i;
      }
    if (shown != 1) seen.frame = -1;
    seen.replaced = driver_.Visible(root + "replace");
    world().Destroy(cell->gameObject());
    // A frame runs after the destruction so that the next cell is the only one the path can find.
    driver_.Frames(1);
    return seen;
  }

  engine::testing::Driver driver_;
  // Built from the driver's world, so it must stay declared after driver_; members are initialised
  // in the order of their declaration.
  engine::LogCapture log_{world().log()};
  std::map<std::string, std::string> texts_;
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(DrawItemTest, TheTemplateHoldsTheNamedChildrenWithTheMarkerHidden) {
  DrawItem* cell = NewCell();
  ASSERT_NE(cell, nullptr);
  engine::Transform* t = cell->transform();
  ASSERT_NE(t->Find("rare"), nullptr);
  EXPECT_EQ(t->Find("rare")->childCount(), 3);
  ASSERT_NE(t->Find("replace"), nullptr);
  EXPECT_FALSE(t->Find("replace")->gameObject()->activeSelf());
  EXPECT_NE(t->Find("flyParticlePos"), nullptr);
  EXPECT_NE(t->FindDeep("ico"), nullptr);
  EXPECT_NE(t->FindDeep("title"), nullptr);
  for (engine::Image* image : cell->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
    if (image->sprite()) {
      EXPECT_FALSE(image->sprite()->missing) << image->gameObject()->name();
    }
  }
}

// For a coin prize the id names a table row: "4" is the row with 500 coins and rarity 1. Equipment
// and skills always read "X 1". Diamonds and energy have no row here, so they get no picture and
// the plain frame.
TEST_F(DrawItemTest, APrizeShowsItsRowsPictureRarityAndAmount) {
  const LookCase cases[] = {
      {"coin prize", ItemType::Coin, "4", {"UI/Game/coin_large", "X 500", 1}},
      {"small coin prize", ItemType::Coin, "1", {"UI/Game/coin_small", "X 30", 0}},
      {"helmet", ItemType::Helmet, "1003", {"UI/Equip/helmet_03", "X 1", 1}},
      {"armor", ItemType::Armor, "1005", {"UI/Equip/armor_05", "X 1", 2}},
      {"arms", ItemType::Arms, "1001", {"UI/Equip/arms_01", "X 1", 0}},
      {"skill of rarity 2, no suffix", ItemType::Skill, "1024", {"UI/Skill/skill_1024", "X 1", 2}},
      {"diamonds only by amount", ItemType::Diamond, "35", {"", "X 1", 0}},
      {"energy", ItemType::Energy, "5", {"", "X 1", 0}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawItem* cell = NewCell();
    cell->InitWithData(DrawData(c.type, c.id));
    EXPECT_EQ(Look(cell), c.seen);
  }
}

// Here the id of gold or diamonds is the amount itself, so "120" reads "X 120" with a fixed drop
// picture. The ids of equipment and skills still name rows, as for prizes.
TEST_F(DrawItemTest, ADropGivesCurrenciesByAmountAndItemsByRow) {
  const LookCase cases[] = {
      {"gold", ItemType::Coin, "120", {"UI/Game/DropGold", "X 120", 0}},
      {"diamonds", ItemType::Diamond, "35", {"UI/Game/DropDiamond", "X 35", 0}},
      {"helmet", ItemType::Helmet, "1003", {"UI/Equip/helmet_03", "X 1", 1}},
      {"skill", ItemType::Skill, "1024", {"UI/Skill/skill_1024", "X 1", 2}},
      {"door key", ItemType::DoorKey, "7", {"", "X 1", 0}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawItem* cell = NewCell();
    cell->InitWithDropTypeAndId(c.type, c.id);
    EXPECT_EQ(Look(cell), c.seen);
  }
}

// The replacement writes the gold amount and shows the marker but touches neither picture nor
// frame, whichever way the cell was set up.
TEST_F(DrawItemTest, AnOwnedPrizeTurnedIntoGoldKeepsItsPictureAndFrame) {
  DrawItem* cell = NewCell();
  cell->InitWithData(DrawData(ItemType::Armor, "1005"));
  cell->ShowReplaceCoin(300);
  EXPECT_EQ(Look(cell), (Seen{"UI/Equip/armor_05", "X 300", 2, true}));

  cell = NewCell();
  cell->InitWithDropTypeAndId(ItemType::Skill, "1024");
  cell->ShowReplaceCoin(45);
  EXPECT_EQ(Look(cell), (Seen{"UI/Skill/skill_1024", "X 45", 2, true}));
}

// The armor's frame 2 must go off when the coin's frame 0 comes on; with both visible Look would
// report -1.
TEST_F(DrawItemTest, ASecondSetUpShowsOnlyTheNewFrame) {
  DrawItem* cell = NewCell();
  cell->InitWithData(DrawData(ItemType::Armor, "1005"));
  cell->InitWithData(DrawData(ItemType::Coin, "1"));
  EXPECT_EQ(Look(cell), (Seen{"UI/Game/coin_small", "X 30", 0}));
}

// An id without a row leaves the plain look and logs both table and id. An amount must be a number
// as a whole: "12x" counts as 0, not 12, while the picture stays because it depends on the kind
// alone.
TEST_F(DrawItemTest, UnknownRowsAndAmountsShowAPlainCellAndSaySo) {
  DrawItem* cell = NewCell();
  cell->InitWithData(DrawData(ItemType::Helmet, "9999"));
  EXPECT_EQ(Look(cell), (Seen{"", "X 1", 0}));
  EXPECT_TRUE(log_.Contains("no HelmetTemplate row \"9999\""));

  cell = NewCell();
  cell->InitWithDropTypeAndId(ItemType::Coin, "12x");
  EXPECT_EQ(Look(cell), (Seen{"UI/Game/DropGold", "X 0", 0}));
  EXPECT_TRUE(log_.Contains("\"12x\""));
}

}  // namespace
