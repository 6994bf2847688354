#pragma once
// The new-equipment panel: the dropped item beside the one of its kind the hero wears, hit
// points, attack and critical chance, the new item at level 1 against the worn one at its
// owned level. A smaller new value shows red; a row where both are 0 is hidden. "ok" keeps the
// item, "Equip" wears it; either plays the closing animation and, a second later, runs its
// callback and removes the panel.
#include <string>

#include "data/records/equip_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"

class ReceivePanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/ReceivePanel";
  static constexpr const char* kOutState = "ReceivePanel_out";
  static constexpr engine::Color kWorseColor{1, 0.2f, 0.2f, 1};

  ED_Void onConfirmCallback;
  ED_Void onEquipCallback;
  engine::Handle<engine::GameObject> _hpGameObj, _attackGameObj, _criGameObj;
  engine::Handle<engine::Text> _beforeHpText, _afterHpText;
  engine::Handle<engine::Text> _beforeAtkText, _afterAtkText;
  engine::Handle<engine::Text> _beforeCriText, _afterCriText;

  // Fills the panel for the new item `equipId` of the slot.
  void InitPanel(EquipType equipTyp, const std::string& equipId);

  // The two buttons.
  void Keep() { Close(onConfirmCallback); }
  void Equip() { Close(onEquipCallback); }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}

 private:
  void Close(ED_Void callback);
  bool closing_ = false;
};
