#pragma once
// The small overlay that follows an actor's anchor on screen: floating damage numbers, the
// enemy's charge tip and a small health bar. It never takes touches, so the fight display under
// it keeps every tap.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/ui/ui_hud.hpp"

class HUDPanel : public UIHUD {
 public:
  static constexpr const char* kPath = "UI/Prefabs/HUDPanel";
  static constexpr const char* kDamagePath = "UI/Prefabs/DamagePanel";
  static constexpr const char* kSmallHpPath = "UI/Prefabs/SmallHp";

  engine::Handle<engine::GameObject> _chargeTipGo;  // the enemy's current charge tip

  // One number flying off to a random side: "Bg0" for an even exchange, "Bg1" when the attack's
  // type beats the defender's (ralation -1), "Bg2" when it is beaten (+1). skillType does not
  // change the look.
  void showDamagePanel(int damage, int skillType, int ralation);
  void CreateChargeTip(int skillType, float chargeTime, float counterStartTime);
  void DestroyChargeTip();
  // A bar running from oldHp to newHp of the level hero's maximum, then gone.
  void ShowSmallHpPanel(int oldHp, int newHp);

 protected:
  void SuperOnStart() override;
};
