#pragma once
// Base of the screen panels that PanelManager::Create makes. The panel component is added to
// a fresh instance of its template, so its creation step sees the template's widgets:
//   on creation      mCanvasScaler := the rectangle of the scene object "Canvas",
//                    mCanvasGroup := the panel's canvas group (added when missing),
//                    mCutScreen := the canvas group of "CutScreen" below "Canvas",
//                    local position (0, 0, 0), then SuperOnAwake()
//   at the first frame  SuperOnStart()
//
// Transitions, each one tween with an identifier (the panel's canvas group for the slides and
// fades, the panel's object for the blank overlay) whose running tweens it kills first. Entry
// transitions end with input blocking on and callback(panel); exit transitions end with
// callback() and the panel's object destroyed. Everything runs on scaled game time except
// FadeIn, which runs on real time.
//
// The game's own panels close with their out-animations and DirectDestroy; the transitions
// are here for PanelManager::Create's entry types and for panels that want them.
#include <functional>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/core/delegates.hpp"

class EffectWidget : public engine::Component {
 public:
  static constexpr float kTransitionSeconds = 0.3f;

  engine::Handle<engine::RectTransform> mCanvasScaler;  // "Canvas"; its height is one screen
  engine::Handle<engine::CanvasGroup> mCanvasGroup;
  engine::Handle<engine::CanvasGroup> mCutScreen;       // the shared blank overlay
  engine::Handle<engine::Animator> mAnimator;           // fetched by the panels that animate

  // Destroys the panel's object at once, if it still exists.
  void DirectDestroy();
  void SetBlocksRaycasts(bool isOpen);
  // Local position (0, canvas height x StartPos, 0): 1 is one screen above, -1 one below.
  void PlaceToSide(int StartPos);

  // ---- entry transitions; callback(panel) at the end
  template <class T>
  void MoveInForUp(float duration = kTransitionSeconds, engine::Ease ease = engine::Ease::InOutSine,
                   ED_1Param<T*> callback = {}, float delay = 0) {
    SlideIn(1, duration, ease, Typed<T>(std::move(callback)), delay);
  }
  template <class T>
  void MoveInForDown(float duration = kTransitionSeconds, engine::Ease ease = engine::Ease::InOutSine,
                     ED_1Param<T*> callback = {}, float delay = 0) {
    SlideIn(-1, duration, ease, Typed<T>(std::move(callback)), delay);
  }
  template <class T>
  void FadeIn(float duration = kTransitionSeconds, engine::Ease ease = engine::Ease::InOutSine,
              ED_1Param<T*> callback = {}, float delay = 0) {
    FadeInPanel(duration, ease, Typed<T>(std::move(callback)), delay);
  }
  template <class T>
  void BlankCutScreenIn(float duration = kTransitionSeconds, engine::Ease ease = engine::Ease::InOutSine,
                        ED_1Param<T*> callback = {}, float delay = 0) {
    CutScreenIn(duration, ease, Typed<T>(std::move(callback)), delay);
  }
  // Does nothing.
  template <class T>
  void AnimOut(ED_1Param<T*> /*callback*/) {}

  // ---- exit transitions; callback() and then the panel destroyed
  void MoveOutToUpAndDestroy(ED_Void callback = {}, float duration = kTransitionSeconds,
                             engine::Ease ease = engine::Ease::InOutSine, float delay = 0);
  void MoveOutToDownAndDestroy(ED_Void callback = {}, float duration = kTransitionSeconds,
                               engine::Ease ease = engine::Ease::InOutSine, float delay = 0);
  void FadeOutAndDestroy(ED_Void callback = {}, float duration = kTransitionSeconds,
                         engine::Ease ease = engine::Ease::Linear);
  // Fades the overlay in over the panel; the overlay stays on at alpha 1 afterwards, for the
  // next panel's BlankCutScreenIn.
  void BlankCutScreenDestroy(ED_Void callback = {}, float duration = kTransitionSeconds,
                             engine::Ease ease = engine::Ease::Linear, float delay = 0);

 protected:
  // Closes once: plays `outState` on the panel's animator, whose end event finishes the close,
  // or finishes it at once when there is none; `closing` keeps a second press from acting.
  void CloseOnce(bool& closing, const char* outState, const std::function<void()>& finish) {
    if (closing) return;
    closing = true;
    if (mAnimator)
      mAnimator->Play(outState);
    else if (finish)
      finish();
  }

  EffectWidget() = default;

  // The panel's own set-up: on creation, and at its first frame.
  virtual void SuperOnAwake() = 0;
  virtual void SuperOnStart() = 0;

  void Awake() final;
  void Start() final;

 private:
  using PanelCallback = ED_1Param<EffectWidget*>;

  template <class T>
  static PanelCallback Typed(ED_1Param<T*> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](EffectWidget* panel) { callback(dynamic_cast<T*>(panel)); };
  }

  float CanvasHeight() const;
  // The identifiers of the two tween families.
  std::string GroupTweenId() const;
  std::string ObjectTweenId() const;

  void SlideIn(int side, float duration, engine::Ease ease, PanelCallback callback, float delay);
  void SlideOut(int side, ED_Void callback, float duration, engine::Ease ease, float delay);
  void FadeInPanel(float duration, engine::Ease ease, PanelCallback callback, float delay);
  void CutScreenIn(float duration, engine::Ease ease, PanelCallback callback, float delay);
  // Kills the overlay's running transition and switches input blocking off; the overlay, or
  // null (logged) when the canvas has none.
  engine::CanvasGroup* TakeOverlay();
  // The end of every entry transition.
  void EntryDone(const PanelCallback& callback);
};
