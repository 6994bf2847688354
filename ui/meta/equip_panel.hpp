#pragma once
// The equipment screen, opened from home and from a level's save point: the three slots
// (arms, helmet, armor) with the item worn in each, a tabbed list of every item of one kind
// (owned ones first, the worn one left out), a turning preview of the hero, and the hero's
// hit points, attack, critical chance, level, experience and energy.
//
// An owned list cell dragged onto a slot, or the equip button of an item's detail, wears the
// item and saves the set at once. A locked item offers the gacha at home and only a tip in a
// level. The screen closes with its out-animation, whose end event destroys it.
#include <string>

#include "data/records/equip_type.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/effect_widget.hpp"
#include "ui/meta/equip_item.hpp"
#include "ui/meta/meta_cells.hpp"
#include "ui/meta/ui_from_type.hpp"

class Player;
struct EquipRow;

class EquipPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/EquipPanel";
  static constexpr const char* kOutState = "SkillExhibition_out";
  static constexpr float kSpinSeconds = 2.0f;

  engine::Handle<CustomButton> _closeBtn;
  engine::Handle<engine::Text> _hpText, _attackText, _criText;
  engine::Handle<engine::Text> _energyText;
  engine::Handle<engine::Text> _levelText;
  engine::Handle<engine::Text> _expText;
  engine::Handle<engine::Transform> _expTrans;
  engine::Handle<Player> _player;
  engine::Handle<engine::Transform> _armsBoxTrans, _helmetBoxTrans, _armorBoxTrans;
  engine::Handle<engine::Transform> _armsBtnTrans, _helmetBtnTrans, _armorBtnTrans;
  engine::Handle<engine::ScrollRect> _scrollRect;
  EquipType _curEquipType = EquipType::Arms;
  ED_Void onCloseCallback;
  UIFromType fromeType = UIFromType::Home;

  void RefreshCurEquip(EquipType type);
  void RefreshScrollview(EquipType type, bool isAnim);
  void RefreshProperty();
  void RefreshInScrollItem(EquipType equipType, const std::string& equipId);
  void OnCloseBtnClick();
  engine::Routine CreateEquipItem(EquipType type, std::string id, EquipItemFromType fromType, float delay);

  // The list's order: owned items first, by rarity then owned level, both highest first;
  // then the items not owned, lowest rarity first.
  static bool ListsBefore(EquipType type, const EquipRow& x, const EquipRow& y);

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override;

 private:
  void ShowExperience();
  void AttachTabs();
  engine::Transform* SlotBox(EquipType type) const;
  engine::Transform* ListContent() const;
  void FindPreviewHero();
  void ShowPreviewHero(bool show);
  void OnEquipItemClick(EquipType type, const std::string& id, EquipItemFromType context, bool isLocked);
  void OnEquipSet(EquipType type, const std::string& id);
  void OnEquipRefresh(EquipType type, const std::string& id);
  void Closed();

  meta_cells::BusKeys keys_;
  bool closing_ = false;
};
