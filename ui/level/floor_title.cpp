/*
 * Wires the banner's removal to its animation event and fills in its text.
 */
#include "ui/level/floor_title.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/animation_event_callback.hpp"

void FloorTitle::InitUI(const std::string& floorStr) {
  if (auto* relay = gameObject()->GetComponent<AnimationEventCallback>()) {
    relay->onAnimationEventCallback += [self = engine::Handle<FloorTitle>(this)] {
      if (!self) return;
      // Copied out first, as the callback runs after DirectDestroy and self's members are not to
      // be relied on by then.
      ED_Void done = self->onDestroyCb;
      self->DirectDestroy();
      if (done) done();
    };
  }
  if (auto* text = gameObject()->GetComponentInChildren<engine::Text>(true)) text->text = floorStr;
}
