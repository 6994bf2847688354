/*
 * Checks the flat list of items that CollectUiDrawList makes from the canvas tree: which objects
 * get in, in what order, and with what pixel values. Both tests use a 1080 x 2400 screen, where
 * one canvas unit is 1.5 pixels and the canvas measures 720 x 1600 units. Boxes are placed in
 * canvas units and the expected rects are in pixels.
 */
#include "engine/ui/ui_draw_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
  std::vector<std::string> out;
  for (const UiDrawItem& i : items) out.push_back(i.object->name());
  return out;
}

TEST(UiDrawList, HierarchyOrderWithWhatTheRendererNeeds) {
  UiFixture ui(1080, 2400);
  ui.ImageBox("bg", {0, 0}, {720, 1600});
  GameObject* panel = ui.ImageBox("panel", {60, 400}, {600, 800});
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* icon = ui.ImageBox("icon", {10, 10}, {100, 100}, panel);
  icon->GetComponent<Image>()->color = {1, 0, 0, 0.5f};
  GameObject* label = ui.Box("label", {120, 10}, {300, 60}, panel);
  Text* text = label->AddComponent<Text>();
  text->text = "勇者";
  text->fontSize = 30;
  label->transform()->SetLocalScale({0.9f, 0.9f, 1});
  // Three objects that must not reach the list: this one is fully transparent, the next has no
  // text, and the one after starts at x = 800, beyond the canvas width of 720.
  ui.ImageBox("hidden", {0, 0}, {50, 50}, panel)->GetComponent<Image>()->color.a = 0;
  ui.Box("empty label", {0, 0}, {50, 50}, panel)->AddComponent<Text>();
  ui.ImageBox("off screen", {800, 0}, {50, 50});
  ui.ImageBox("top", {0, 1500}, {720, 100});

  std::vector<UiDrawItem> items;
  CollectUiDrawList(ui.world, items);
  // A parent comes before its children and siblings keep their order, so "top" follows everything
  // inside the panel.
  EXPECT_EQ(Names(items), (std::vector<std::string>{"bg", "panel", "icon", "label", "top"}));
  // Guards the indexing below, where 2 is the icon and 3 the label.
  ASSERT_EQ(items.size(), 5u);

  const UiDrawItem& i = items[2];
  EXPECT_EQ(i.image, icon->GetComponent<Image>());
  // The icon's corner is (60 + 10, 400 + 10) = (70, 410) in canvas units; times 1.5 that is (105,
  // 615), and its side is 100 * 1.5 = 150.
  EXPECT_EQ(i.screenRect, (Rect{105, 615, 150, 150}));
  EXPECT_EQ(i.corners[0], (Vec2{105, 615}));
  // Corner 0 is the lower left and corner 2 the one opposite: 105 + 150 = 255 and 615 + 150 = 765.
  EXPECT_EQ(i.corners[2], (Vec2{255, 765}));
  EXPECT_FLOAT_EQ(i.color.a, 0.25f) << "its own alpha times its panel's";
  EXPECT_FLOAT_EQ(i.color.r, 1);
  EXPECT_FALSE(i.clipped);

  const UiDrawItem& t = items[3];
  EXPECT_EQ(t.text, text);
  EXPECT_EQ(t.image, nullptr);
  EXPECT_NEAR(t.pixelScale, 1.5f * 0.9f, 1e-5f) << "font pixels: canvas scale times the object's scale";
}

TEST(UiDrawList, MaskedItemsCarryTheClipInPixels) {
  UiFixture ui(1080, 2400);
  GameObject* view = ui.Box("view", {100, 100}, {200, 200});
  view->AddComponent<RectMask2D>();
  ui.ImageBox("inside", {50, 50}, {50, 50}, view);
  // Reaches from 150 to 250 in a view of 200, so it is cut but stays in the list. The next box
  // starts at 300 and is dropped.
  ui.ImageBox("across", {150, 150}, {100, 100}, view);
  ui.ImageBox("outside", {300, 300}, {50, 50}, view);
  std::vector<UiDrawItem> items;
  CollectUiDrawList(ui.world, items);
  EXPECT_EQ(Names(items), (std::vector<std::string>{"inside", "across"}));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[1].clipped);
  // The mask's rect, not the item's: (100, 100) and 200 x 200 in canvas units, times 1.5.
  EXPECT_EQ(items[1].clipRect, (Rect{150, 150, 300, 300}));
}

}  // namespace
}  // namespace engine
