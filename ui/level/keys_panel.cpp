/*
 * Redraws the key bar from the level record by hiding its icons and switching on those of the keys
 * held.
 */
#include "ui/level/keys_panel.hpp"

#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void KeysPanel::Awake() {
  if (engine::Transform* bg = transform()->Find("keybg")) _keyBg = bg->gameObject()->GetComponent<engine::RectTransform>();
}

void KeysPanel::RefreshShow() {
  // Retries the lookup for a refresh that comes before Awake has found the background.
  if (!_keyBg) Awake();
  if (!_keyBg) return;
  engine::Transform* bg = _keyBg->gameObject()->transform();
  // Hidden first, so the icon of a key spent since the last refresh disappears.
  for (engine::Transform* child : bg->children()) child->gameObject()->SetActive(false);
  int count = 0;
  const auto show = [&](const std::string& name) {
    if (engine::Transform* icon = bg->Find(name)) {
      icon->gameObject()->SetActive(true);
      // Counts icons found, not keys held, so a key without an icon does not keep an empty bar
      // open.
      ++count;
    }
  };
  if (const LevelData* progress = RecordUtil::levelData()) {
    if (progress->treasureKeyNum > 0) show("key_01");
    for (const std::string& id : progress->doorKeyList) show("key_" + id);
  }
  bg->gameObject()->SetActive(count > 0);
}
