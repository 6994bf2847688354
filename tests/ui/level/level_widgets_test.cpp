// The level's small panels from their templates: the key bubble's states, the floor banner's
// text and its end.
#include <string>

#include <gtest/gtest.h>

#include "app/boot/register_game_components.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/panel_manager.hpp"
#include "ui/level/floor_title.hpp"
#include "ui/level/key_tips_panel.hpp"

namespace {

class LevelWidgets : public ::testing::Test {
 protected:
  LevelWidgets() {
    // The component types are registered before a test creates its first panel, because the
    // templates are built from registered components.
    RegisterGameComponents(d_.world().Get<engine::ComponentRegistry>());
    canvas_ = d_.world().CreateGameObject("Canvas")->transform();
  }
  engine::testing::Driver d_;
  // Points into the world of d_ and is not owned here; it is valid only as long as the driver.
  engine::Transform* canvas_ = nullptr;
};

struct BubbleCase {
  int status;
  std::string state;
};

class KeyBubbleStates : public LevelWidgets, public ::testing::WithParamInterface<BubbleCase> {};

// The id is shown as given, with its leading zero, whatever the status.
TEST_P(KeyBubbleStates, ShowTheKeyAndItsStatus) {
  KeyTipsPanel* bubble = PanelManager::Create<KeyTipsPanel>(KeyTipsPanel::kPath, canvas_);
  ASSERT_NE(bubble, nullptr);
  bubble->InitPanel("03", GetParam().status);
  EXPECT_EQ(bubble->transform()->Find("Bubble/keyId")->gameObject()->GetComponent<engine::Text>()->text, "03");
  EXPECT_EQ(bubble->_keyAnimator->currentStateName(), GetParam().state);
}

// Statuses 0, 1 and 2 each have their own state. 7 stands for a value outside that range, which
// must fall back to idle. The status also names the test, so each value may appear only once.
INSTANTIATE_TEST_SUITE_P(Statuses, KeyBubbleStates,
                         ::testing::Values(BubbleCase{0, "Bubble_idle"}, BubbleCase{1, "Bubble_success"},
                                           BubbleCase{2, "Bubble_fail"}, BubbleCase{7, "Bubble_idle"}),
                         [](const auto& param) { return "Status" + std::to_string(param.param.status); });

TEST_F(LevelWidgets, TheFloorBannerShowsItsFloorAndGoesWhenItsAnimationEnds) {
  int done = 0;
  // The end callback is set while the panel is being created, so it is in place before any time
  // passes.
  FloorTitle* title = PanelManager::Create<FloorTitle>(FloorTitle::kPath, canvas_,
                                                       [&](FloorTitle* t) { t->onDestroyCb = [&] { ++done; }; });
  ASSERT_NE(title, nullptr);
  title->InitUI("第一层");
  engine::Handle<FloorTitle> handle(title);
  EXPECT_EQ(title->gameObject()->GetComponentInChildren<engine::Text>(true)->text, "第一层");
  // The end lies between the two checks: at 1.5 s the banner is still there, at 1.5 + 0.7 = 2.2 s
  // it is gone and has called back once.
  d_.Advance(1.5f);
  EXPECT_TRUE(handle);
  EXPECT_EQ(done, 0);
  d_.Advance(0.7f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(done, 1);
}

}  // namespace
