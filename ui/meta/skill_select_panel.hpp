#pragma once
// The skill screen's list: the skills that fit the selected slot (the rows whose `slot` is
// that slot, in table order), each a "UI/Prefabs/SkillItem" cell under "skillBox", locked
// when not owned. Five markers "jiao0" to "jiao4" point at the slots; on later refreshes the
// moving marker "jiao" slides to the new slot's marker in 0.3 s instead. Its close button
// "bg/x" hides the list and raises SkillSelectClose.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/routine/routine.hpp"

struct PlayerSkillTemplate;

class SkillSelectPanel : public engine::Component {
 public:
  static constexpr const char* kCellPath = "UI/Prefabs/SkillItem";
  static constexpr float kMarkerSlideSeconds = 0.3f;
  static constexpr int kSlotCount = 5;

  engine::Handle<engine::Transform> _skillBoxTrans;  // "skillBox"
  int _curSlotIndex = -1;

  // Rebuilds the list for the slot; with isAnim the cells pop in 0.1 s apart.
  void RefreshPanel(int slotIndex, bool isAnim);
  void OnCloseBtnClick();
  engine::Routine CreateSkillItem(const PlayerSkillTemplate* item, float delay);

 protected:
  void Awake() override;

 private:
  void FindParts();
  void PointMarkerAt(int slotIndex);
  engine::GameObject* Marker(int slotIndex) const;
  bool partsFound_ = false;
};
