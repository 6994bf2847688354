/*
 * Fills a skill cell from a table row and turns a tap on it into a bus event. RefreshItem stores
 * the row and the cell's origin, SetLocked the lock state, and OnPointerClick sends these along
 * with the slot without acting on them itself. What a tap means is decided by the listener, such
 * as SkillPanel.
 */
#include "ui/meta/skill_item.hpp"

#include <any>

#include "data/config/player_skill_template.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/sprite_library.hpp"
#include "framework/core/event_mgr.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"

namespace {

template <class T>
T* ChildComponent(engine::Transform* root, const char* name) {
  engine::Transform* child = root->Find(name);
  return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

void ShowSprite(engine::World& world, engine::Image* image, const std::string& path) {
  if (!image) return;
  image->SetSprite(world.Get<engine::SpriteLibrary>().GetSprite(path));
}

}  // namespace

void SkillItem::Awake() { FindParts(); }

// A cell may be refreshed by its owner before its own Awake has run.
void SkillItem::FindParts() {
  if (partsFound_) return;
  partsFound_ = true;
  engine::Transform* root = transform();
  _skillIcon = ChildComponent<engine::Image>(root, "icon");
  _typeIcon = ChildComponent<engine::Image>(root, "type");
  _levelText = ChildComponent<engine::Text>(root, "level");
  if (engine::Transform* locked = root->Find("Locked")) _lockedTrans = locked->gameObject();
}

// An icon "fire" of rarity 2 gives "UI/Skill/fire_2"; with a rarity other than 1 or 2 it gives
// "UI/Skill/fire".
std::string SkillItem::SkillSpritePath(const PlayerSkillTemplate& skillTem) {
  std::string name = skillTem.icon;
  if (skillTem.rare == 1 || skillTem.rare == 2) name += "_" + std::to_string(skillTem.rare);
  return "UI/Skill/" + name;
}

// Types count from 0 and pictures from 1, so type 0 gives "UI/Game/Skill01".
std::string SkillItem::TypeSpritePath(int type) { return "UI/Game/Skill0" + std::to_string(type + 1); }

void SkillItem::RefreshItem(const PlayerSkillTemplate& skillTem, SkillItemFromType fromType) {
  FindParts();
  _fromType = fromType;
  _skillTem = &skillTem;
  ShowSprite(world(), _skillIcon.get(), SkillSpritePath(skillTem));
  ShowSprite(world(), _typeIcon.get(), TypeSpritePath(skillTem.type));
  if (engine::Text* level = _levelText.get()) {
    // Only the chain's cells show a level. For the others the text object is switched off, and
    // nothing here switches it on again, so a cell is not meant to change from one origin to the
    // other.
    if (fromType == SkillItemFromType::FromRoutePanel)
      level->text = "Lv " + std::to_string(RecordUtil::GetSkillLevel(skillTem.key));
    else
      level->gameObject()->SetActive(false);
  }
}

void SkillItem::SetLocked(bool locked) {
  FindParts();
  engine::GameObject* lock = _lockedTrans.get();
  // A cell without a "Locked" child ignores the call altogether: isLocked stays false and the
  // pictures stay visible.
  if (!lock) return;
  isLocked = locked;
  lock->SetActive(locked);
  if (_skillIcon) _skillIcon->gameObject()->SetActive(!locked);
  if (_typeIcon) _typeIcon->gameObject()->SetActive(!locked);
}

void SkillItem::OnPointerClick(engine::PointerEventData& /*e*/) {
  ListenerManager* bus = ListenerManager::Instance();
  if (!bus) return;
  // The order and exact types of these four values are a contract with SkillPanel's handler, which
  // reads them by position and type. The row is null on a cell that was never refreshed.
  bus->Trigger(ListenerType::SkillItemClick,
               EventParams{std::any(_skillTem), std::any(_fromType), std::any(slotIndex), std::any(isLocked)});
}
