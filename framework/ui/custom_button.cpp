/*
 * Turns pointer events into the pressed state mTouched. Touch and Untouch switch it and ignore
 * calls that would not change it, so feedback comes once per press. The click itself is decided on
 * release, by whether the state is still set.
 */
#include "framework/ui/custom_button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/platform/haptics.hpp"

void CustomButton::Start() { _oriScale = transform()->localScale().x; }

// Clears a press left over from an object switched off while held. On a fresh button Untouch
// returns at once, so the scale is not written before Start has read it.
void CustomButton::OnEnable() { Untouch(); }

void CustomButton::OnPointerDown(engine::PointerEventData&) { Touch(); }

void CustomButton::OnPointerUp(engine::PointerEventData&) {
  if (mTouched) {
    // Listeners run while mTouched is still true; Untouch clears it afterwards.
    onClick.Invoke();
    if (NeedClickUpSound) SampleSound2D::PlayEffect("click");
    if (NeedClickScale) RestoreScale();
  }
  Untouch();
}

void CustomButton::OnBeginDrag(engine::PointerEventData&) {}

// Runs for every drag event; the guards in Touch and Untouch limit the effects to the moments of
// crossing the edge.
void CustomButton::OnDrag(engine::PointerEventData& e) {
  if (IsInButton(e))
    Touch();
  else
    Untouch();
}

void CustomButton::OnEndDrag(engine::PointerEventData&) {}

void CustomButton::Touch() {
  if (mTouched) return;
  TapticImpact(world(), TapticImpactType::Light);
  mTouched = true;
  SampleSound2D::PlayEffect("click");
  if (NeedClickScale) {
    const float s = kPressedScale * _oriScale;
    transform()->SetLocalScale({s, s, s});
  }
}

void CustomButton::Untouch() {
  if (!mTouched) return;
  mTouched = false;
  if (NeedClickScale) RestoreScale();
}

void CustomButton::RestoreScale() { transform()->SetLocalScale({_oriScale, _oriScale, _oriScale}); }

bool CustomButton::IsInButton(const engine::PointerEventData& e) const {
  const engine::GameObject* pressed = e.pointerPress.get();
  if (!pressed) return false;
  // Climbs from the object hit, since the pointer may be over a child such as a label. No hit, or
  // passing the root without a match, gives false.
  for (engine::GameObject* o = e.pointerCurrentRaycast.gameObject.get(); o;) {
    if (o == pressed) return true;
    engine::Transform* parent = o->transform()->parent();
    o = parent ? parent->gameObject() : nullptr;
  }
  return false;
}
