#pragma once
// Engine subsystems (routines, tweens, animators, the event system, ...) plug into the
// world's fixed frame order by subscribing to phases.
//
// One frame:  Start of new components
//             fixed steps: FixedUpdate of every component, then AfterFixedStep   (0..n times)
//             Input
//             Update of every component, in creation order
//             Routines, Tweens, Animation
//             LateUpdate of every component, then AfterLateUpdate
//             deferred destruction
//             SceneSwitch, then deferred destruction again
//             EndOfFrame (the preference store commits the frame's writes here)

namespace engine {

enum class FramePhase {
  AfterFixedStep,
  Input,
  Routines,
  Tweens,
  Animation,
  AfterLateUpdate,
  SceneSwitch,
  EndOfFrame,
  kCount
};

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Tick(FramePhase phase) = 0;
};

}  // namespace engine
