// The clip queries of the actors' animation wrapper.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

// Each test gets its own world, which holds the animators it builds; WithController turns a JSON
// text into an animator ready to be queried.
class ClipQueries : public ::testing::Test {
 protected:
  // A null `json` leaves the animator without a controller, a different case from a controller
  // whose clip list is empty.
  engine::Animator* WithController(const char* json) {
    engine::Animator* animator = world_.CreateGameObject("model")->AddComponent<engine::Animator>();
    if (json)
      animator->SetController(engine::AnimatorController::FromJson("test", nlohmann::json::parse(json), world_.log()));
    return animator;
  }
  engine::World world_;
};

// OnHit stands twice, at 0.5 and 0.9, so a query that took the last match would show up;
// OnCounterCheck comes before it, so one that took the first event whatever its name would too.
constexpr const char* kAttack = R"({
  "clips": [
    {"name": "attack", "length": 1.2, "events": [{"time": 0.3, "function": "OnCounterCheck"},
                                                  {"time": 0.5, "function": "OnHit"},
                                                  {"time": 0.9, "function": "OnHit"}]},
    {"name": "idle", "length": 0.8, "loop": true}
  ],
  "states": [{"name": "Idle", "clip": "idle"}],
  "defaultState": "Idle"})";

TEST_F(ClipQueries, ClipLength) {
  engine::Animator* animator = WithController(kAttack);
  EXPECT_FLOAT_EQ(GameHelper::GetAnimatorClipLength(animator, "attack"), 1.2f) << "";
  EXPECT_FLOAT_EQ(GameHelper::GetAnimatorClipLength(animator, "idle"), 0.8f);
  // An unknown clip, an empty name, a null animator and an animator without a controller all read
  // as length 0, so callers need no check of their own first.
  EXPECT_EQ(GameHelper::GetAnimatorClipLength(animator, "run"), 0);
  EXPECT_EQ(GameHelper::GetAnimatorClipLength(animator, ""), 0);
  EXPECT_EQ(GameHelper::GetAnimatorClipLength(nullptr, "attack"), 0);
  EXPECT_EQ(GameHelper::GetAnimatorClipLength(WithController(nullptr), "attack"), 0);
}

TEST_F(ClipQueries, EventTime) {
  engine::Animator* animator = WithController(kAttack);
  EXPECT_FLOAT_EQ(GameHelper::GetAnimatorClipEventTime(animator, "attack", "OnHit"), 0.5f) << "the first such event";
  EXPECT_FLOAT_EQ(GameHelper::GetAnimatorClipEventTime(animator, "attack", "OnCounterCheck"), 0.3f);
  // A missing event reads -1, since 0 would be the time of an event at the very start of the clip.
  EXPECT_EQ(GameHelper::GetAnimatorClipEventTime(animator, "attack", "OnDie"), -1);
  EXPECT_EQ(GameHelper::GetAnimatorClipEventTime(animator, "run", "OnHit"), -1) << "unknown clip";
  EXPECT_EQ(GameHelper::GetAnimatorClipEventTime(animator, "", "OnHit"), -1);
  EXPECT_EQ(GameHelper::GetAnimatorClipEventTime(nullptr, "attack", "OnHit"), -1);
  EXPECT_EQ(GameHelper::GetAnimatorClipEventTime(WithController(nullptr), "attack", "OnHit"), -1);
  // An empty clip list answers 0, whereas a list that merely lacks the clip answers -1, as "run"
  // does above.
  EXPECT_EQ(GameHelper::GetAnimatorClipEventTime(WithController(R"({"clips": []})"), "attack", "OnHit"), 0)
      << "a controller without clips";
}

}  // namespace
