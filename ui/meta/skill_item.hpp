#pragma once
// A skill cell: the skill's picture, its attack-type picture, its level and, on the cells that
// have one, a lock. The skill screen's list is made of these, and so is the skill-chain
// display, whose cells carry the slot they stand for (slotIndex: 0 the idle skill, 1 to 4 the
// chain) in their template. A tap raises "SkillItemClick" on the event bus with the row, where
// the cell comes from, its slot and whether it is locked; with no one listening (in a fight) it
// does nothing.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

struct PlayerSkillTemplate;

enum class SkillItemFromType { FromSelectPanel = 0, FromRoutePanel = 1 };

class SkillItem : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::Image> _skillIcon;       // "icon"
  engine::Handle<engine::Image> _typeIcon;        // "type"
  engine::Handle<engine::GameObject> _lockedTrans;  // "Locked", when the cell has one
  engine::Handle<engine::Text> _levelText;        // "level"
  const PlayerSkillTemplate* _skillTem = nullptr;
  int slotIndex = 0;
  bool isLocked = false;
  SkillItemFromType _fromType = SkillItemFromType::FromSelectPanel;

  void RefreshItem(const PlayerSkillTemplate& skillTem, SkillItemFromType fromType);
  void SetLocked(bool locked);
  void OnPointerClick(engine::PointerEventData& e) override;

  // "UI/Skill/" + icon, with "_" + rarity for the rarities 1 and 2.
  static std::string SkillSpritePath(const PlayerSkillTemplate& skillTem);
  // "UI/Game/Skill0" + (type + 1).
  static std::string TypeSpritePath(int type);

 protected:
  void Awake() override;

 private:
  void FindParts();
  bool partsFound_ = false;
};
