#pragma once
// Steps the world's animators once a frame, in the Animation phase (after the routines and
// tweens, before LateUpdate): every enabled animator on an active object, in the order they
// woke. Each gets its controller's clock: the scaled delta, or the unscaled one.
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Animator;
class World;

class AnimatorSystem final : public FrameSystem {
 public:
  explicit AnimatorSystem(World& world);
  ~AnimatorSystem() override;
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  // Called by Animator when it wakes; destroyed animators drop out by themselves.
  void Add(Animator* animator);
  void Tick(FramePhase phase) override;
  int count() const { return static_cast<int>(animators_.size()); }

 private:
  World& world_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace engine
