/*
 * Plays a short clip through a real Animator and checks what AnimationEventCallback does when the
 * clip's event calls one of its methods by name. The event either raises onAnimationEventCallback,
 * or switches off or destroys the object, or switches off its animator. Each case builds its own
 * ClipWorld and runs frames past the event at 0.2 s.
 */
#include "framework/ui/animation_event_callback.hpp"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/core/world.hpp"

namespace {

// An object playing a one-state clip that calls `function` at 0.2 s, with the relay on it.
struct ClipWorld {
  explicit ClipWorld(const std::string& function) {
    nlohmann::json controller = {
        {"clips", {{{"name", "out"}, {"length", 0.5}, {"loop", false},
                    {"events", {{{"time", 0.2}, {"function", function}}}}}}},
        {"states", {{{"name", "Panel_out"}, {"clip", "out"}}}},
        {"defaultState", "Panel_out"}};
    // The controller has to be in the library before SetController asks for it by this path.
    world.Get<engine::AnimatorControllerLibrary>().Add("Animators/panel", controller);
    object = world.CreateGameObject("Panel");
    relay = object->AddComponent<AnimationEventCallback>();
    // The handler captures this, so a ClipWorld must stay where it was built and not be copied.
    relay->onAnimationEventCallback += [this] { ++ended; };
    animator = object->AddComponent<engine::Animator>();
    animator->SetController("Animators/panel");
  }
  engine::World world;
  engine::GameObject* object = nullptr;
  AnimationEventCallback* relay = nullptr;
  engine::Animator* animator = nullptr;
  int ended = 0;
};

TEST(AnimationEventCallback, AClipEventByTheClipsNameRaisesTheEvent) {
  ClipWorld c("AminationEventCallback");
  c.world.RunFrames(6);  // 0.1 s
  EXPECT_EQ(c.ended, 0);
  c.world.RunFrames(60);
  // In all 66 frames, or 1.1 s, have passed. The clip is 0.5 s long and does not loop, so its
  // event fires once.
  EXPECT_EQ(c.ended, 1);
}

TEST(AnimationEventCallback, NobodyListeningIsFine) {
  ClipWorld c("AminationEventCallback");
  c.relay->onAnimationEventCallback.Clear();
  c.world.RunFrames(60);
  EXPECT_EQ(c.ended, 0);
}

TEST(AnimationEventCallback, TheOtherClipEvents) {
  {
    ClipWorld c("DisableSelf");
    c.world.RunFrames(30);
    EXPECT_FALSE(c.object->activeSelf());
  }
  {
    ClipWorld c("DisableAnimator");
    c.world.RunFrames(30);
    EXPECT_TRUE(c.object->activeSelf());
    EXPECT_FALSE(c.animator->enabled());
  }
  {
    ClipWorld c("DestroySelf");
    // The handle is taken while the object still exists. After the clip has destroyed it, the raw
    // pointer would dangle, whereas the handle turns false.
    engine::Handle<engine::GameObject> object(c.object);
    c.world.RunFrames(30);
    EXPECT_FALSE(object);
  }
}

}  // namespace
