/*
 * Looks up the bubble's image and animator on awake; InitPanel then fills them from a key id and a
 * status.
 */
#include "ui/level/key_tips_panel.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/text.hpp"

namespace {

// Null for any other status, on which InitPanel leaves the animator in its present state.
const char* StatusState(int status) {
  switch (status) {
    case 0: return "Bubble_idle";
    case 1: return "Bubble_success";
    case 2: return "Bubble_fail";
    default: return nullptr;
  }
}

}  // namespace

void KeyTipsPanel::SuperOnAwake() {
  UIHUD::SuperOnAwake();
  if (engine::Transform* key = transform()->Find("Bubble/key")) _keyImage = key->gameObject()->GetComponent<engine::Image>();
  _keyAnimator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

// Stores the id and status even when no widget is found to show them.
void KeyTipsPanel::InitPanel(const std::string& keyId, int status) {
  keyId_ = keyId;
  status_ = status;
  if (_keyImage) {
    // Key "01" looks for the sprite "key_01"; when there is none, the image keeps the sprite it
    // had.
    if (engine::SpritePtr sprite = world().Get<engine::SpriteLibrary>().FindSprite("UI/Game", "key_" + keyId))
      _keyImage->SetSprite(sprite);
  }
  // The id stands under the icon as well, so a key reads even without its picture.
  if (engine::Transform* label = transform()->Find("Bubble/keyId"))
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->text = keyId;
  if (const char* state = StatusState(status); state && _keyAnimator) _keyAnimator->Play(state);
}
