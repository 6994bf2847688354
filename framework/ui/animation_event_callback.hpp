#pragma once
// Receives a panel's clip events (clip events arrive as messages by function name):
//   "AminationEventCallback"  raises onAnimationEventCallback; the screens listen to learn that
//                             an out-animation has ended (the name is the one the clips use)
//   "DisableSelf"             switches its object off
//   "DisableAnimator"         disables the animator on its object
//   "DestroySelf"             destroys its object
#include "engine/core/component.hpp"
#include "framework/core/multicast.hpp"

using OnAnimationEventCallback = Handler<>;

class AnimationEventCallback : public engine::Component {
 public:
  AnimationEventCallback();

  Multicast<> onAnimationEventCallback;

  void AminationEventCallback();
  void DisableSelf();
  void DisableAnimator();
  void DestroySelf();
};
