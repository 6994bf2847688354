#pragma once
// The skill screen, opened from home and from a level's save point: the skill-chain display
// "FightSkillRoutePanel" whose cells select the slot to edit (0 the idle skill, 1 to 4 the
// chain), the list "SkillSelectPanel" of the skills that fit the slot, and the detail
// "SkillExhibitionPanel" that levels a skill up and equips it into the slot.
//
// Changes to the chain and the idle skill stay in memory while the screen is open; closing it
// writes them once. A locked skill in the list shows the tip "技能未解锁" in a level and, at
// home, the offer to try the gacha for it; going to the gacha closes the screen.
#include "engine/core/object.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/effect_widget.hpp"
#include "ui/meta/meta_cells.hpp"
#include "ui/meta/ui_from_type.hpp"

class FightSkillRoutePanel;
class SkillSelectPanel;
class SkillExhibitionPanel;
struct PlayerSkillTemplate;

class SkillPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/SkillPanel";

  engine::Handle<CustomButton> _closeBtn;
  engine::Handle<FightSkillRoutePanel> _skillRoutePanel;
  engine::Handle<SkillSelectPanel> _skillSelectPanel;
  engine::Handle<SkillExhibitionPanel> _skillExhibitionPanel;
  ED_Void onCloseCallback;
  UIFromType fromType = UIFromType::Home;
  int _curSelectSoltIndex = 1;  // -1 once the list was closed with its own button

  void ShowSelectPanel(bool isAnim);
  void ShowExhibitionPanel(const PlayerSkillTemplate& skillTem);
  void OnCloseBtnClick();

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}

 private:
  void OnSkillItemClick(const PlayerSkillTemplate* skill, int cellFrom, int slotIndex, bool isLocked);
  void OnSkillEquiped(const std::string& key);
  void RebuildList();

  meta_cells::BusKeys keys_;
  bool closed_ = false;
};
