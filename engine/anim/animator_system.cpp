/*
 * Steps animators through handles, so one destroyed between frames is skipped and later swept
 * instead of being called. Add only appends; Tick does the stepping and the sweeping, and inactive
 * animators keep their place in the list.
 */
#include "engine/anim/animator_system.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) { world_.Subscribe(FramePhase::Animation, this, SystemOrder::Animators); }

AnimatorSystem::~AnimatorSystem() { world_.Unsubscribe(this); }

void AnimatorSystem::Add(Animator* animator) { animators_.emplace_back(animator); }

void AnimatorSystem::Tick(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  const Time& time = world_.time();
  bool sawDead = false;
  // Index loop up to today's count: an animator made by an event handler starts next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    // Fetched by index on each turn, because Add during a Step can reallocate the vector.
    Animator* animator = animators_[i].get();
    if (!animator) {
      sawDead = true;
      continue;
    }
    if (!animator->isActiveAndEnabled()) continue;
    animator->Step(animator->updateMode() == AnimatorUpdateMode::Unscaled ? time.unscaledDeltaTime
                                                                          : time.deltaTime);
  }
  // Sweeping waits until the loop is over, so that no index shifts under it.
  if (sawDead) std::erase_if(animators_, [](const Handle<Animator>& a) { return !a; });
}

}  // namespace engine
