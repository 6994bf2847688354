#pragma once
// The press-feedback button that panels add to their widgets at run time:
//   button->AddComponent<CustomButton>()->onClick += [this] { Close(); };
// Press: a light vibration, the "click" sound and, with NeedClickScale, scale 0.9 x the
// original. Dragging out of the button lets go; dragging back in presses again (vibration and
// sound again). A release while pressed runs onClick (and "click" again with NeedClickUpSound)
// and restores the scale. Since the button takes the drag events, a drag that starts on it
// does not reach a scroll view behind it.
#include "engine/core/component.hpp"
#include "engine/ui/event_handlers.hpp"
#include "framework/core/multicast.hpp"

class CustomButton : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  static constexpr float kPressedScale = 0.9f;

  Multicast<> onClick;
  bool NeedClickUpSound = false;
  bool NeedClickScale = true;

  bool mTouched = false;  // pressed, with the pointer over the button
  float _oriScale = 1;    // the x scale at the first frame

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Touch();
  void Untouch();
  void RestoreScale();
  // The object under the pointer, or one of its parents, is the object that took the press.
  bool IsInButton(const engine::PointerEventData& e) const;
};
