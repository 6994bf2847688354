// An actor's floating overlays: one per anchor, the damage number a hit throws, and the charge
// tip kept and cleared by the overlay.
#include "ui/level/hud_panel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/boot/register_game_components.hpp"
#include "combat/charge_tip.hpp"
#include "combat/enemy.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/text.hpp"

namespace {

// Builds the least an actor needs for its overlays: an object named Canvas, and an enemy with
// three named anchor children. Tests create the overlays through the actor, so they have to call
// CreateHUDPanel before they use `Numbers` or any overlay.
class HUDPanelTest : public ::testing::Test {
 protected:
  HUDPanelTest() {
    engine::World& w = d_.world();
    RegisterGameComponents(w.Get<engine::ComponentRegistry>());
    w.CreateGameObject("Canvas");
    actorObject_ = w.CreateGameObject("Foe");
    for (const char* anchor : {"HUDPosUp", "HUDPosCenter", "HUDPosDown"}) {
      engine::GameObject* a = w.CreateGameObject(anchor);
      a->transform()->SetParent(actorObject_->transform(), false);
    }
    actor_ = actorObject_->AddComponent<Enemy>();
  }
  // The damage numbers under the upper overlay.
  std::vector<engine::GameObject*> Numbers() const {
    std::vector<engine::GameObject*> numbers;
    // The `alive` test leaves out numbers that are destroyed but still listed as children, and the
    // name test leaves out whatever else hangs under the overlay.
    for (engine::Transform* child : actor_->HUDPanelUp->transform()->children())
      if (child->gameObject()->alive() && child->gameObject()->name() == "DamagePanel") numbers.push_back(child->gameObject());
    return numbers;
  }

  engine::testing::Driver d_;
  engine::GameObject* actorObject_ = nullptr;
  Enemy* actor_ = nullptr;
};

// The overlays live under the canvas, not under the actor, and are tied to their anchors only
// through `Tager`. Destroying them is therefore the actor's own task, both on a remake and at the
// end.
TEST_F(HUDPanelTest, OneOverlayFollowsEachAnchorAndARemakeReplacesThem) {
  actor_->CreateHUDPanel();
  ASSERT_TRUE(actor_->HUDPanelUp && actor_->HUDPanelCenter && actor_->HUDPanelDown);
  EXPECT_EQ(actor_->HUDPanelUp->Tager.get(), actorObject_->transform()->Find("HUDPosUp")->gameObject());
  EXPECT_EQ(actor_->HUDPanelDown->Tager.get(), actorObject_->transform()->Find("HUDPosDown")->gameObject());
  EXPECT_EQ(actor_->HUDPanelUp->transform()->parent()->gameObject()->name(), "Canvas");

  // A handle rather than a raw pointer, since it turns false when its object goes and can be asked
  // safely afterwards.
  engine::Handle<HUDPanel> first = actor_->HUDPanelUp;
  actor_->CreateHUDPanel();
  d_.Frames(1);
  EXPECT_FALSE(first) << "the old overlays are destroyed";
  EXPECT_TRUE(actor_->HUDPanelUp);

  actor_->DestroyHUDPanel();
  d_.Frames(1);
  EXPECT_FALSE(actor_->HUDPanelUp || actor_->HUDPanelCenter || actor_->HUDPanelDown);
}

TEST_F(HUDPanelTest, AMissingAnchorLeavesItsOverlayEmpty) {
  // Destroyed at once rather than at the end of the frame, so the anchor is already gone when the
  // overlays are made on the next line.
  d_.world().DestroyImmediate(actorObject_->transform()->Find("HUDPosCenter")->gameObject());
  actor_->CreateHUDPanel();
  EXPECT_TRUE(actor_->HUDPanelUp);
  EXPECT_FALSE(actor_->HUDPanelCenter);
  EXPECT_TRUE(actor_->HUDPanelDown);
}

// The relation is not the background's index: 0 shows Bg0, -1 shows Bg1 and 1 shows Bg2.
struct NumberCase {
  int ralation;
  std::string shown;
};

class DamageNumbers : public HUDPanelTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DamageNumbers, AHitThrowsItsNumberOnTheBackgroundOfItsRelation) {
  actor_->CreateHUDPanel();
  actor_->SetMaxHp(100);
  actor_->SetHp(100);
  // The hit leaves 63 of 100 hp, so the enemy survives and only the number thrown by a plain hit
  // is tested.
  actor_->Hurt(37, 1, GetParam().ralation);
  const std::vector<engine::GameObject*> numbers = Numbers();
  ASSERT_EQ(numbers.size(), 1u);
  for (const char* bg : {"Bg0", "Bg1", "Bg2"}) {
    engine::GameObject* background = numbers[0]->transform()->Find(bg)->gameObject();
    // `shown` is a std::string, so this compares the characters and not two pointers.
    EXPECT_EQ(background->activeSelf(), bg == GetParam().shown) << bg;
  }
  // Looks inside the visible background, because a number written under a hidden one would not be
  // seen by the player.
  auto* text = numbers[0]->transform()->Find(GetParam().shown)->gameObject()->GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "37");
}

INSTANTIATE_TEST_SUITE_P(Relations, DamageNumbers,
                         ::testing::Values(NumberCase{0, "Bg0"}, NumberCase{-1, "Bg1"}, NumberCase{1, "Bg2"}),
                         [](const auto& p) { return p.param.shown; });

// Each number lives for one second. The first is still there at 0.95 s, close to its 300-pixel
// landing point, and gone at 1.05 s. The second was thrown in the same frame, so it has left by
// then too.
TEST_F(HUDPanelTest, NumbersFlyOffToASideAndGoAfterASecond) {
  actor_->CreateHUDPanel();
  d_.world().random().Script({0.5f, 0.5f, 0.2f, 0.0f});  // right side 300 px, jump 200 px
  actor_->HUDPanelUp->showDamagePanel(5, 1, 0);
  actor_->HUDPanelUp->showDamagePanel(6, 1, 0);
  ASSERT_EQ(Numbers().size(), 2u) << "several numbers float at once";
  engine::Handle<engine::GameObject> first(Numbers()[0]);
  d_.Advance(0.5f);
  ASSERT_TRUE(first) << "at 0.5 s";
  d_.Advance(0.45f);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->transform()->localPosition().x, 300.0f, 30.0f);
  d_.Advance(0.1f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(Numbers().empty());
}

// Two tips overlap here. The older runs from 0 to 1.0 s and the newer from 0.5 to 2.5 s. At 1.1 s
// only the older has ended, and at 2.6 s both have. A tip's end may clear `_chargeTipGo` only if
// that still holds the same tip, otherwise the overlay would lose track of the newer one.
TEST_F(HUDPanelTest, TheKeptChargeTipIsClearedByItsOwnEndButNotByAnOlderTipsEnd) {
  actor_->CreateHUDPanel();
  HUDPanel* up = actor_->HUDPanelUp.get();
  up->CreateChargeTip(1, 1.0f, 0.8f);
  engine::Handle<engine::GameObject> older = up->_chargeTipGo;
  d_.Advance(0.5f);
  // A newer attack's tip before the older one ended (the enemy normally removes it first).
  up->CreateChargeTip(2, 2.0f, 1.5f);
  engine::Handle<engine::GameObject> newer = up->_chargeTipGo;
  ASSERT_NE(older.get(), newer.get());
  d_.Advance(0.6f);
  EXPECT_FALSE(older);
  EXPECT_EQ(up->_chargeTipGo.get(), newer.get()) << "the older tip's end leaves the newer one kept";
  d_.Advance(1.5f);
  EXPECT_FALSE(newer);
  EXPECT_FALSE(up->_chargeTipGo);
}

TEST_F(HUDPanelTest, DestroyChargeTipRemovesTheKeptTipWithoutItsEndCallback) {
  actor_->CreateHUDPanel();
  HUDPanel* up = actor_->HUDPanelUp.get();
  up->DestroyChargeTip();  // none: nothing happens
  up->CreateChargeTip(3, 1.0f, 0.8f);
  engine::Handle<engine::GameObject> tip = up->_chargeTipGo;
  up->DestroyChargeTip();
  // One frame is far less than the tip's 1.0 s, so it can only have gone through DestroyChargeTip.
  d_.Frames(1);
  EXPECT_FALSE(tip);
  EXPECT_FALSE(up->_chargeTipGo);
}

}  // namespace
