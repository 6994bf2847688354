/*
 * Times the overlay's exit with a small state machine: Disappear arms it, and Update adds up frame
 * time and moves it through the phases. The chained handlers run at the two phase changes.
 */
#include "framework/ui/loading_panel.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace {

// Wraps the old chain and the new handler in one closure, so adding a, b and c runs them in that
// order. Empty handlers are dropped, because calling an empty function would throw.
void Chain(ED_Void& target, ED_Void handler) {
  if (!handler) return;
  if (!target) {
    target = std::move(handler);
    return;
  }
  target = [first = std::move(target), then = std::move(handler)] {
    first();
    then();
  };
}

}  // namespace

void LoadingPanel::SuperOnAwake() {
  mAnimator = GetComponent<engine::Animator>();
  if (!mAnimator) mAnimator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (!mAnimator)
    world().log().Error("LoadingPanel: no animator on " + gameObject()->name() + "; it leaves unanimated");
}

void LoadingPanel::Disappear() {
  _phase = 0;
  _updateLoading = true;
}

void LoadingPanel::AddLoadOutHandler(ED_Void handler) { Chain(onLoadOutCb, std::move(handler)); }

void LoadingPanel::AddLoadCompleteHandler(ED_Void handler) { Chain(onLoadCompleteCb, std::move(handler)); }

void LoadingPanel::Update() {
  if (!_updateLoading) return;
  _updateTime += world().time().deltaTime;
  if (_phase == 0 && _updateTime >= kHoldSeconds) {
    // Time past the hold is not carried over: a frame that reaches 1.05 s still leaves the full
    // 0.8 s for the out-animation.
    _updateTime = 0;
    _phase = 1;
    if (engine::Animator* animator = mAnimator.get()) animator->Play(kOutState);
    // Runs with or without an animator, so a load waiting on this handler is still let in.
    if (onLoadOutCb) onLoadOutCb();
  } else if (_phase == 1 && _updateTime >= kOutSeconds) {
    _updateLoading = false;
    _updateTime = 0;
    _phase = 2;
    DirectDestroy();
    if (onLoadCompleteCb) onLoadCompleteCb();
  }
}
