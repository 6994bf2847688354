// The icon of a dropped item: a kind's own picture at its size, or an item's picture at the
// icon's size.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/instantiate.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"
#include "ui/level/drop_item.hpp"

namespace {

// A test can have several items under the canvas at once, because NewItem adds one per call and
// removes none. Icon therefore searches below the item it is given and not by a path from the
// canvas.
class DropItemTest : public LevelScreenTest {
 protected:
  DropItem* NewItem() { return engine::Instantiate(world(), DropItem::kPath, canvas(), false)->GetComponent<DropItem>(); }
  engine::Image* Icon(DropItem* item) { return item->transform()->Find("icon")->gameObject()->GetComponent<engine::Image>(); }
};

TEST_F(DropItemTest, AKindShowsItsPictureAtThePicturesSize) {
  const struct {
    ItemType type;
    const char* picture;  // "" for none
  } cases[] = {{ItemType::Coin, "UI/Game/DropGold"},     {ItemType::Exp, "UI/Game/DropExp"},
               {ItemType::TreasureKey, "UI/Game/key_01"}, {ItemType::DoorKey, "UI/Game/key_02"},
               {ItemType::Hp_L, "UI/Game/DropHpLarge"},   {ItemType::Skill, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    DropItem* item = NewItem();
    item->InitWithType(c.type);
    engine::Image* icon = Icon(item);
    // Skill stands for a kind without a picture. The sprite must be null there, and the `continue`
    // keeps the checks below from reading through that null pointer.
    if (*c.picture == '\0') {
      EXPECT_EQ(icon->sprite(), nullptr);
      continue;
    }
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->path, c.picture);
    // The path alone would also match a picture that could not be found, so the flag is checked as
    // well.
    EXPECT_FALSE(icon->sprite()->missing);
    EXPECT_EQ(icon->rectTransform()->sizeDelta, icon->sprite()->size);
  }
}

TEST_F(DropItemTest, AnItemsIconKeepsTheIconsSize) {
  DropItem* item = NewItem();
  // Copied before the picture is set, so the last check compares with the size the template gave
  // the icon.
  const engine::Vec2 size = Icon(item)->rectTransform()->sizeDelta;
  item->InitWithIconPath("UI/Equip/helmet_03");
  EXPECT_EQ(Icon(item)->sprite()->path, "UI/Equip/helmet_03");
  EXPECT_EQ(Icon(item)->rectTransform()->sizeDelta, size);
}

}  // namespace
