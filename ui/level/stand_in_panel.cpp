/*
 * Wires a named button to remove its panel and then run the opener's callback, which is looked up
 * through a pointer when the press comes.
 */
#include "ui/level/stand_in_panel.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/ui/custom_button.hpp"

// `callback` must not be null and must stay valid until the press. The opener may fill or change
// the field after this call.
void StandInPanel::BindClose(std::string_view buttonName, ED_Void* callback) {
  engine::Transform* found = transform()->FindDeep(buttonName);
  if (!found) {
    world().log().Warning(gameObject()->name() + ": no button " + std::string(buttonName));
    return;
  }
  found->gameObject()->AddComponent<CustomButton>()->onClick += [this, callback] {
    // Copied first because the field belongs to the panel that the next line removes.
    const ED_Void done = *callback;
    DirectDestroy();
    if (done) done();
  };
}
