#pragma once
// The bar over an enemy winding up an attack: the attack's type icon, a bar that fills until
// the blow lands, and the counter zone marked on it. The zone drawn is one and a half times the
// true counter window and ends at the blow, so a counter near its start is still in time.
// At the blow the tip destroys itself and runs onTipDestroy.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/core/delegates.hpp"

class ChargeTip : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/Prefabs/ChargeTip";

  engine::Handle<engine::RectTransform> _chargeProgress;   // "Progress": its x scale is the fill
  engine::Handle<engine::RectTransform> _counterProgress;  // "Counterattack": the zone on the bar
  bool _updateCharge = false;
  float _curTime = 0;
  float _chargeTime = 0;
  float _counterTimePer = 0;    // where the zone starts, as a fraction of the bar
  float _totalCounterTime = 0;  // the zone's length in seconds
  ED_Void onTipDestroy;

  // skillType: the attack's type (its icon is "UI/Game/Skill0" + (type + 1)); chargeTime: when
  // the blow lands; counterStartTime: when the counter window opens, both from the attack's start.
  void InitUI(int skillType, float chargeTime, float counterStartTime);

 protected:
  void Awake() override;
  void Update() override;
};
