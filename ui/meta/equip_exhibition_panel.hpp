#pragma once
// The detail of one equipment item, opened from the equipment screen: its cell, title,
// description, hit points, attack and critical at the owned level, a spinning model, the gold
// price of the next level (the first-charge discount applied), a level-up button and, unless
// opened from the equipped slot, an equip button. Each level-up is reported to analytics.
//
// The close button plays "EquipExhibitionPanel_iout"; its end event destroys the panel and
// raises EquipRefresh so that the screen shows the new levels.
#include <string>

#include "data/records/equip_type.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/effect_widget.hpp"
#include "ui/meta/equip_item.hpp"

class EquipExhibitionPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/EquipExhibitionPanel";
  static constexpr const char* kOutState = "EquipExhibitionPanel_iout";
  static constexpr float kSpinSeconds = 2.0f;

  engine::Handle<engine::Transform> _bgTrans;
  engine::Handle<engine::Text> _titleText, _descText;
  engine::Handle<engine::Text> _hpText;
  engine::Handle<engine::Transform> _hpUpTrans;
  engine::Handle<engine::Text> _atkText;
  engine::Handle<engine::Transform> _atkUpTrans;
  engine::Handle<engine::Text> _criText;
  engine::Handle<engine::Transform> _criUpTrans;
  engine::Handle<engine::Text> _levelUpCostText;
  engine::Handle<EquipItem> _equipItem;
  engine::Handle<engine::Transform> _armsRootTrans, _armorRootTrans, _helmetRootTrans;
  EquipType _equipType = EquipType::Arms;
  std::string _equipId;
  int _levelUpCost = 0;

  void InitPanel(EquipType type, const std::string& id, EquipItemFromType fromType);
  void RefreshLevelUpCost();
  void RefreshProperty(EquipType type, const std::string& id);
  void OnCloseBtnClick();
  void OnEquipBtnClick();
  void OnLevelUpBtnClick();

  // The preference key counting an item's level-ups. It names the id only, so items of one id
  // in different slots share it.
  static std::string LevelUpCountKey(const std::string& id) { return "Analysis_" + id + "_totalLevelUpTimes"; }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}

 private:
  engine::Transform* ModelRoot(EquipType type) const;
  void ShowModel(EquipType type, const std::string& model);
  void Closed();

  bool closing_ = false;
};
