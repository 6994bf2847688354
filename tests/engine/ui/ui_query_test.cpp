/*
 * Checks the questions UiQuery answers about a widget: whether a player could see it, what text or
 * fill it shows, where it is on the screen and whether a press would reach it. The tests share
 * Shop, a panel holding a button with a label, on a screen with 1.5 pixels to a canvas unit. The
 * click test joins the parts: it finds a widget by path, asks for its centre and pushes a real
 * press there.
 */
#include "engine/ui/ui_query.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/event_recorders.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::Journal;
using testing::PressRecorder;
using testing::UiFixture;

// The panel covers the whole canvas of 720 x 1600 units, and the label is the button's child 0 and
// fills it. The tests rely on both.
struct Shop {
  UiFixture ui;
  GameObject* panel;
  GameObject* buy;
  Shop() : ui(1080, 2400) {
    panel = ui.Box("Panel", {0, 0}, {720, 1600});
    buy = ui.ImageBox("Buy", {260, 100}, {200, 80}, panel);
    ui.Box("Label", {0, 0}, {200, 80}, buy)->AddComponent<Text>()->text = "购买";
  }
};

TEST(UiQueryVisible, WhatAPlayerWouldSee) {
  struct Case {
    const char* name;
    std::function<void(Shop&)> change;
    bool visible;
  };
  const Case cases[] = {
      {"shown", [](Shop&) {}, true},
      {"switched off", [](Shop& s) { s.buy->SetActive(false); }, false},
      {"its panel switched off", [](Shop& s) { s.panel->SetActive(false); }, false},
      {"panel faded out", [](Shop& s) { s.panel->AddComponent<CanvasGroup>()->alpha = 0; }, false},
      {"panel half faded", [](Shop& s) { s.panel->AddComponent<CanvasGroup>()->alpha = 0.5f; }, true},
      {"clear background, visible label", [](Shop& s) { s.buy->GetComponent<Image>()->color.a = 0; }, true},
      {"clear background, no label",
       [](Shop& s) {
         s.buy->GetComponent<Image>()->color.a = 0;
         s.buy->transform()->GetChild(0)->gameObject()->SetActive(false);
       },
       false},
      {"image off, label empty",
       [](Shop& s) {
         s.buy->GetComponent<Image>()->SetEnabled(false);
         s.buy->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text.clear();
       },
       false},
      {"moved off the screen", [](Shop& s) { UiFixture::Rect(s.buy)->anchoredPosition = {900, 140}; }, false},
      {"half off the screen", [](Shop& s) { UiFixture::Rect(s.buy)->anchoredPosition = {700, 140}; }, true},
      {"clipped away by a mask",
       [](Shop& s) {
         // The mask becomes a strip from y = 1450 to 1550. The button moves along with the panel
         // and now starts at 1450 + 100 = 1550, right above it. Part of it is still on the 1600
         // high canvas, so it is the mask that hides it.
         s.panel->AddComponent<RectMask2D>();
         UiFixture::Rect(s.panel)->sizeDelta = {720, 100};
         UiFixture::Rect(s.panel)->anchoredPosition = {360, 1500};
       },
       false},
      {"canvas disabled", [](Shop& s) { s.ui.canvas->SetEnabled(false); }, false},
      {"taken out of the canvas", [](Shop& s) { s.buy->transform()->SetParent(nullptr, false); }, false},
  };
  for (const Case& c : cases) {
    // A fresh shop for each case, since the changes are not undone.
    Shop s;
    c.change(s);
    EXPECT_EQ(UiQuery::IsVisible(s.buy), c.visible) << c.name;
  }
  Shop s;
  // A path that leads to no object is simply not visible.
  EXPECT_FALSE(UiQuery::IsVisible(s.ui.world.Find("Canvas/Nothing")));
  EXPECT_TRUE(UiQuery::IsVisible(s.panel)) << "a container is visible through what it holds";
}

TEST(UiQueryRead, TextFillAndScreenPlace) {
  Shop s;
  EXPECT_EQ(UiQuery::TextOf(s.buy), "购买") << "the label below the button";
  s.buy->transform()->GetChild(0)->GetComponent<Text>()->text = "已购买";
  EXPECT_EQ(UiQuery::TextOf(s.buy), "已购买");
  // The panel's parent is the canvas, so the text is found at any depth and not only in direct
  // children.
  EXPECT_EQ(UiQuery::TextOf(s.panel->transform()->parent()->gameObject()), "已购买");
  GameObject* bare = s.ui.Box("bare", {0, 0}, {10, 10});
  EXPECT_EQ(UiQuery::TextOf(bare), std::nullopt);
  EXPECT_EQ(UiQuery::FillAmountOf(bare), std::nullopt);

  GameObject* hp = s.ui.Box("HpBar", {20, 1500}, {300, 30});
  // A plain image placed before the filled one: the search has to pass over it.
  s.ui.ImageBox("Back", {0, 0}, {300, 30}, hp);
  Image* fill = s.ui.ImageBox("Fill", {0, 0}, {300, 30}, hp)->GetComponent<Image>();
  fill->type = ImageType::Filled;
  fill->SetFillAmount(0.4f);
  EXPECT_EQ(UiQuery::FillAmountOf(hp), 0.4f) << "the first filled image below the bar";

  std::optional<Rect> r = UiQuery::ScreenRectOf(s.buy);
  ASSERT_TRUE(r);
  // The button's (260, 100) and 200 x 80 in canvas units, times 1.5. The centre is then 390 + 150
  // = 540 and 150 + 60 = 210.
  EXPECT_EQ(*r, (Rect{390, 150, 300, 120})) << "pixels on a 1080 x 2400 screen";
  EXPECT_EQ(UiQuery::ScreenCenterOf(s.buy), (Vec2{540, 210}));
  s.buy->SetActive(false);
  // An inactive widget has no centre, which keeps callers from pressing where it used to be.
  EXPECT_EQ(UiQuery::ScreenCenterOf(s.buy), std::nullopt);
}

TEST(UiQueryClick, ClickingAWidgetByPathGoesThroughTheRealInput) {
  Shop s;
  Journal j;
  s.buy->AddComponent<PressRecorder>(&j);
  auto click = [&](const char* path) {
    GameObject* o = s.ui.world.Find(path);
    std::optional<Vec2> at = UiQuery::ScreenCenterOf(o);
    // Nothing is pushed for a widget without a place on the screen, and the caller is told so.
    if (!at) return false;
    s.ui.input().PushPointerDown(*at);
    s.ui.input().PushPointerUp(*at);
    s.ui.world.Frame();
    return true;
  };
  EXPECT_TRUE(UiQuery::IsClickable(s.buy));
  ASSERT_TRUE(click("Canvas/Panel/Buy"));
  // The whole sequence from one frame, in order. The label lies over the button and catches
  // presses by default, so this also shows that a press on it reaches the button.
  EXPECT_EQ(j, (Journal{"Buy:enter", "Buy:down", "Buy:up", "Buy:click", "Buy:exit"}));

  j.clear();
  // Created after the panel under the same canvas, so it lies on top. It covers y from 0 to 400,
  // and the button sits at 100 to 180.
  GameObject* popup = s.ui.ImageBox("Popup", {0, 0}, {720, 400});
  EXPECT_FALSE(UiQuery::IsClickable(s.buy)) << "covered by the pop-up";
  EXPECT_EQ(UiQuery::RaycastAt(s.ui.world, *UiQuery::ScreenCenterOf(s.buy)), popup);
  // Has to be true for the empty journal to mean anything: the press was really sent.
  ASSERT_TRUE(click("Canvas/Panel/Buy"));
  EXPECT_TRUE(j.empty()) << "the press landed on the pop-up";
}

}  // namespace
}  // namespace engine
