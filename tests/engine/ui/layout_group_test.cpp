/*
 * Checks where rows and columns put their children, how spare space is shared out, and how fitters
 * and nested groups pass sizes up and down. The tests build a small tree under the fixture's
 * canvas, trigger a layout by running a frame or forcing a rebuild, and compare rects in canvas
 * units. Since y grows upwards, the first child of a column has the highest y. Changes to the tree
 * take effect at the next layout, so reading a rect too early gives the old one.
 */
#include "engine/ui/layout_group.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

// The size check guards the indexing below. A failed ASSERT leaves this helper only, so the
// calling test carries on after it.
void ExpectRects(const std::vector<GameObject*>& objects, const std::vector<Rect>& want, const std::string& what) {
  ASSERT_EQ(objects.size(), want.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    Rect got = UiFixture::Rect(objects[i])->canvasRect();
    EXPECT_NEAR(got.x, want[i].x, 1e-3f) << what << " child " << i;
    EXPECT_NEAR(got.y, want[i].y, 1e-3f) << what << " child " << i;
    EXPECT_NEAR(got.width, want[i].width, 1e-3f) << what << " child " << i;
    EXPECT_NEAR(got.height, want[i].height, 1e-3f) << what << " child " << i;
  }
}

// The padding leaves x from 10 to 280 and y from 40 to 370. Upper left puts the first child at 400
// - 30 - 50 = 320 and the second at 320 - 5 - 60 = 255. The children and gaps take 160 of the 330
// units of height, so middle alignment moves them down by 85 and lower alignment by 170. Across,
// the 100-wide child is centred at 10 + (270 - 100) / 2 = 95.
TEST(LayoutGroupPlacement, ColumnWithPaddingAndSpacing) {
  struct Case {
    const char* name;
    TextAnchor alignment;
    std::vector<Rect> rects;
  };
  // A 300 x 400 column at the canvas origin; padding left 10, right 20, top 30, bottom 40;
  // spacing 5; children 100 x 50, 80 x 60, 120 x 40 keep their sizes.
  const Case cases[] = {
      {"upper left", TextAnchor::UpperLeft, {{10, 320, 100, 50}, {10, 255, 80, 60}, {10, 210, 120, 40}}},
      {"middle centre", TextAnchor::MiddleCenter, {{95, 235, 100, 50}, {105, 170, 80, 60}, {85, 125, 120, 40}}},
      {"lower right", TextAnchor::LowerRight, {{180, 150, 100, 50}, {200, 85, 80, 60}, {160, 40, 120, 40}}},
  };
  for (const Case& c : cases) {
    UiFixture ui;
    GameObject* column = ui.Box("column", {0, 0}, {300, 400});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childAlignment = c.alignment;
    group->childControlWidth = group->childControlHeight = false;
    // With expansion off the surplus stays in one piece, and the alignment decides on which side
    // of the children it lies.
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    std::vector<GameObject*> kids = {ui.ImageBox("a", {0, 0}, {100, 50}, column),
                                     ui.ImageBox("b", {0, 0}, {80, 60}, column),
                                     ui.ImageBox("c", {0, 0}, {120, 40}, column)};
    ui.world.Frame();  // the layout runs after LateUpdate
    ExpectRects(kids, c.rects, c.name);
    // The preferred size comes from padding and children, not from the 300 x 400 rect: heights and
    // gaps add up to 230, while the width takes the widest child and gives 150.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 40 + 50 + 60 + 40 + 2 * 5) << c.name;
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 20 + 120) << c.name;
  }
}

TEST(LayoutGroupPlacement, RowSharesTheSurplusByFlexibleSize) {
  UiFixture ui;
  GameObject* row = ui.Box("row", {0, 0}, {400, 100});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  std::vector<GameObject*> kids;
  // A negative value marks the child that gets no LayoutElement here. Its image has no sprite, so
  // it prefers a width of 0.
  for (float preferred : {50.0f, 100.0f, -1.0f}) {
    GameObject* k = ui.ImageBox("k", {0, 0}, {10, 10}, row);
    if (preferred >= 0) k->AddComponent<LayoutElement>()->SetPreferredWidth(preferred);
    kids.push_back(k);
  }
  // Forcing the rebuild lays the row out at once, so the rects can be read without running a
  // frame.
  LayoutRebuilder::ForceRebuild(*UiFixture::Rect(row));
  // Preferred 50 + 100 + 0 and two gaps leave 230, shared by three (each forced flexible 1).
  float share = 230.0f / 3;
  ExpectRects(kids, {{0, 0, 50 + share, 100}, {60 + share, 0, 100 + share, 100}, {170 + 2 * share, 0, share, 100}},
              "expanded");

  group->childForceExpandWidth = false;
  // Without forced expansion the first two children have no flexible width, so the third takes the
  // whole 230, from 170 to 400. The 2 is a weight against its siblings, not a size.
  kids[2]->AddComponent<LayoutElement>()->SetFlexibleWidth(2);
  LayoutRebuilder::ForceRebuild(*UiFixture::Rect(row));
  ExpectRects(kids, {{0, 0, 50, 100}, {60, 0, 100, 100}, {170, 0, 230, 100}}, "only the flexible one grows");
}

TEST(LayoutGroupPlacement, IgnoredAndInactiveChildrenAreLeftOut) {
  UiFixture ui;
  GameObject* column = ui.Box("column", {0, 0}, {100, 300});
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->childControlHeight = false;
  group->childForceExpandHeight = false;
  GameObject* a = ui.ImageBox("a", {0, 0}, {100, 50}, column);
  GameObject* hidden = ui.ImageBox("hidden", {0, 0}, {100, 50}, column);
  hidden->SetActive(false);
  // Stands between a and b in child order, so b would end up lower than 200 if the ignored child
  // still took a place. It keeps the rect it was given.
  GameObject* loose = ui.ImageBox("loose", {30, 30}, {20, 20}, column);
  loose->AddComponent<LayoutElement>()->ignoreLayout = true;
  GameObject* b = ui.ImageBox("b", {0, 0}, {100, 50}, column);
  ui.world.Frame();
  ExpectRects({a, b, loose}, {{0, 250, 100, 50}, {0, 200, 100, 50}, {30, 30, 20, 20}}, "skipped");
}

TEST(LayoutGroupPlacement, ContentSizeFitterGrowsTheListDownwards) {
  UiFixture ui;
  GameObject* content = ui.world.CreateGameObject<RectTransform>("content", ui.canvasObject->transform());
  RectTransform* rt = UiFixture::Rect(content);
  // Anchored along the parent's top edge with the pivot at its own top, so a change of height
  // moves only the lower edge. With a centred pivot the list would also grow out past the top.
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 10};
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  group->padding = {0, 0, 10, 10};
  group->spacing = 4;
  group->childControlHeight = false;
  group->childForceExpandHeight = false;
  content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 5; ++i) ui.ImageBox("cell", {0, 0}, {100, 50}, content);
  ui.world.Frame();
  // Two paddings of 10, five cells of 50 and four gaps of 4 make 286, replacing the starting
  // height of 10.
  EXPECT_FLOAT_EQ(rt->height(), 10 + 10 + 5 * 50 + 4 * 4);
  EXPECT_FLOAT_EQ(rt->canvasRect().y + rt->height(), 1280) << "still pinned at the top";

  ui.ImageBox("cell", {0, 0}, {100, 50}, content);
  EXPECT_FLOAT_EQ(rt->height(), 286) << "waits for the next layout";
  ui.world.Frame();
  // One more cell adds its 50 and one more gap of 4, giving 340.
  EXPECT_FLOAT_EQ(rt->height(), 286 + 54);
}

// The row's preferred height has to be known before the column can size it. The icons start as 1 x
// 1 boxes and the row as 10 x 10, so the expected sizes can only come from the sprites: the row
// takes the larger of 30 and 50 as its height. The second icon starts at 40, right after the first
// one's sprite width.
TEST(LayoutGroupPlacement, NestedGroupsMeasureBottomUp) {
  UiFixture ui;
  GameObject* column = ui.Box("column", {0, 0}, {300, 500});
  auto* outer = column->AddComponent<VerticalLayoutGroup>();
  outer->childForceExpandHeight = false;
  GameObject* row = ui.Box("row", {0, 0}, {10, 10}, column);
  auto* inner = row->AddComponent<HorizontalLayoutGroup>();
  inner->childForceExpandWidth = inner->childForceExpandHeight = false;
  for (Vec2 size : {Vec2{40, 30}, Vec2{40, 50}}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = size;
    ui.Box("icon", {0, 0}, {1, 1}, row)->AddComponent<Image>()->SetSprite(sprite);
  }
  ui.world.Frame();
  EXPECT_FLOAT_EQ(UiFixture::Rect(row)->height(), 50) << "the row is as tall as its tallest icon";
  // The column still expands its children across, so the row fills all 300 units although its
  // icons need just 80.
  EXPECT_FLOAT_EQ(UiFixture::Rect(row)->width(), 300);
  EXPECT_FLOAT_EQ(UiFixture::Rect(row->transform()->GetChild(1)->gameObject())->canvasRect().x, 40);
}

TEST(LayoutGroupPlacement, GroupBelowAFitterSeesChildrenComeAndGo) {
  UiFixture ui;
  GameObject* holder = ui.Box("holder", {0, 0}, {300, 300});
  holder->AddComponent<ContentSizeFitter>();  // a controller above the group, with no group itself
  GameObject* column = ui.Box("column", {0, 0}, {300, 300}, holder);
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->childControlHeight = group->childForceExpandHeight = false;
  GameObject* first = ui.ImageBox("first", {0, 0}, {100, 50}, column);
  GameObject* second = ui.ImageBox("second", {0, 0}, {100, 50}, column);
  ui.world.Frame();
  EXPECT_FLOAT_EQ(UiFixture::Rect(second)->canvasRect().y, 200);
  // Nothing asks for a layout by hand: the removal itself has to lead to one. The second child
  // then rises from 300 - 2 * 50 = 200 to 300 - 50 = 250. The new place is checked after two
  // frames, not after the first.
  ui.world.Destroy(first);
  ui.world.Frame();
  ui.world.Frame();
  EXPECT_FLOAT_EQ(UiFixture::Rect(second)->canvasRect().y, 250) << "moved up into the freed place";
}

}  // namespace
}  // namespace engine
