#pragma once
// Engine subsystems (routines, tweens, animators, the event system, ...) plug into the
// world's fixed frame order by subscribing to phases.
//
// One frame:  Start of new components
//             fixed steps: FixedUpdate of every component, then AfterFixedStep   (0..n times)
//             Input
//             Update of every component, in creation order
//             web answers, Routines, Tweens, Animation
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

// Where a system runs among the others of its phase, first to last. Fixed here, so the order
// never depends on which system a world happened to make first.
enum class SystemOrder {
  // Input: playback first advances by the time that passed before this frame, so a sound a
  // click starts (or delays) counts from the click's frame like one started in an Update; then
  // the host's queue is taken, then turned into pointer events; then the messages the phone's
  // native side posted since the last frame are delivered.
  Audio,
  Input,
  EventSystem,
  NativeMessages,
  // AfterLateUpdate: the cameras settle where the frame left their targets, then particles,
  // then the interface is laid out and placed (placement may follow the live camera).
  Cameras,
  Particles,
  Layout,
  CanvasPlacement,
  // Routines: finished web fetches are answered first, so a routine waiting on one resumes
  // in the same frame.
  Web,
  Routines,
  Tweens,
  Animators,
  Scenes,
};

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Tick(FramePhase phase) = 0;
};

}  // namespace engine
