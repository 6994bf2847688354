// The enemy's wind-up bar: where the counter zone sits on it, how it fills, and its end.
#include "combat/charge_tip.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/boot/register_game_components.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/image.hpp"

namespace {

class ChargeTipTest : public ::testing::Test {
 protected:
  // A constructor cannot use ASSERT macros, so a failed instantiation leaves tip_ null and each
  // test checks it before use.
  ChargeTipTest() {
    RegisterGameComponents(d_.world().Get<engine::ComponentRegistry>());
    canvas_ = d_.world().CreateGameObject("Canvas")->transform();
    tipObject_ = engine::Instantiate(d_.world(), ChargeTip::kPath, canvas_);
    tip_ = tipObject_ ? tipObject_->AddComponent<ChargeTip>() : nullptr;
  }
  // The bar fills by horizontal scale: 0 is empty and 1 is full.
  float Fill() const { return tip_->_chargeProgress->transform()->localScale().x; }

  engine::testing::Driver d_;
  engine::Transform* canvas_ = nullptr;
  engine::GameObject* tipObject_ = nullptr;
  ChargeTip* tip_ = nullptr;
};

// The zone is 1.5 * (chargeTime - counterStart), capped at chargeTime, and it ends where the bar
// ends. For 1.2 and 0.9 the window is 0.3, the zone 0.45 s, and its start (1.2 - 0.45) / 1.2 =
// 0.625. For 1.0 and 0.2 the product 1.2 is capped to 1.0, so the zone starts at 0.
struct ZoneCase {
  float chargeTime;
  float counterStart;
  float zoneSeconds;  // one and a half times the true window
  float zoneStart;    // fraction of the bar
};

class ChargeTipZone : public ChargeTipTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ChargeTipZone, MarksOneAndAHalfWindowsEndingAtTheBlow) {
  ASSERT_NE(tip_, nullptr);
  ASSERT_TRUE(tip_->_chargeProgress && tip_->_counterProgress);
  const ZoneCase& c = GetParam();
  tip_->InitUI(1, c.chargeTime, c.counterStart);
  EXPECT_NEAR(tip_->_totalCounterTime, c.zoneSeconds, 1e-5f);
  EXPECT_NEAR(tip_->_counterTimePer, c.zoneStart, 1e-5f);
  const float width = tip_->_chargeProgress->width();
  EXPECT_NEAR(tip_->_counterProgress->anchoredPosition.x, c.zoneStart * width, 1e-3f);
  EXPECT_NEAR(tip_->_counterProgress->width(), c.zoneSeconds / c.chargeTime * width, 1e-3f);
  // The zone is sized through its width, so its scale must stay 1 or the marked length would be
  // multiplied again.
  EXPECT_FLOAT_EQ(tip_->_counterProgress->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(Fill(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChargeTipZone,
                         ::testing::Values(ZoneCase{1.0f, 0.8f, 0.3f, 0.7f}, ZoneCase{1.2f, 0.9f, 0.45f, 0.625f},
                                           ZoneCase{0.6f, 0.6f, 0.0f, 1.0f},
                                           // a window from the start would be 1.5 wind-ups long
                                           ZoneCase{1.0f, 0.0f, 1.0f, 0.0f}, ZoneCase{1.0f, 0.2f, 1.0f, 0.0f}),
                         [](const auto& p) { return "Case" + std::to_string(p.index); });

TEST_F(ChargeTipTest, FillsWithGameTimeAndGoesAtTheBlowOnce) {
  ASSERT_NE(tip_, nullptr);
  int ended = 0;
  tip_->onTipDestroy = [&] { ++ended; };
  tip_->InitUI(2, 1.0f, 0.8f);
  // The handle turns false once the object is destroyed, which the raw tipObject_ pointer cannot
  // show.
  engine::Handle<engine::GameObject> handle(tipObject_);
  d_.Advance(0.5f);
  ASSERT_TRUE(handle);
  EXPECT_NEAR(Fill(), 0.5f, 0.03f);
  EXPECT_EQ(ended, 0);
  // This brings the total to 1.1 s, past the 1.0 s wind-up, so the tip must be gone and its
  // callback run. The further half second shows that the callback does not repeat.
  d_.Advance(0.6f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(ended, 1);
  d_.Advance(0.5f);
  EXPECT_EQ(ended, 1);
}

TEST_F(ChargeTipTest, AWindUpOfNoLengthEndsAtOnce) {
  ASSERT_NE(tip_, nullptr);
  int ended = 0;
  tip_->onTipDestroy = [&] { ++ended; };
  // With a zero charge time there is no length to divide by, and the tip must still remove itself
  // and report its end once within two frames.
  tip_->InitUI(1, 0.0f, 0.0f);
  engine::Handle<engine::GameObject> handle(tipObject_);
  d_.Frames(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(ended, 1);
}

TEST_F(ChargeTipTest, ShowsTheIconOfTheAttacksType) {
  ASSERT_NE(tip_, nullptr);
  // The first argument picks the icon: type 1 must show the sprite named Skill02.
  tip_->InitUI(1, 1.0f, 0.8f);  // a cut
  auto* icon = tipObject_->transform()->Find("Type")->gameObject()->GetComponent<engine::Image>();
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(icon->sprite());
  EXPECT_EQ(icon->sprite()->name, "Skill02");
}

}  // namespace
