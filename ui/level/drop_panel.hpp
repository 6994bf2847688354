#pragma once
// The loot of a beaten enemy or an opened chest, over its source on screen. The roll decides
// what drops; each dropped unit flies where it belongs (experience, gold and diamonds to the
// top bar, keys to the key bar, equipment and potions to the hero) and is added to the record
// as it arrives. When every unit has arrived the panel saves gold, diamonds, level and
// experience, runs the opener's callback once and removes itself; with nothing dropped that
// happens within the roll.
//
// An amount A of gold, diamonds or experience drops as u = max(1, A div V) units of the kind's
// unit value V (each unit adds V). A percentage roll draws r in 0..99 and succeeds when the
// percentage is greater than r.
//
// Experience that will raise the level, with no equipment pending, opens the level-up panel
// for the level being reached; the loot completes only when both that panel has closed and the
// counted experience has all been added, so the hero never walks on (and nothing is saved)
// before the level rose.
#include <string>

#include "data/config/enemy_drop_template.hpp"
#include "data/records/equip_type.hpp"
#include "data/records/item_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/ui_hud.hpp"

class DropPanel : public UIHUD {
 public:
  static constexpr const char* kPath = "UI/Prefabs/DropPanel";
  static constexpr const char* kDropFolder = "Entities/Prefabs/effect/drop/";

  engine::Handle<engine::Transform> _topExpTrans, _topGoldTrans, _topDiamondTrans;
  ED_Void _allDropDoneCb;
  int _totalDropNum = 0;
  int _curGetNum = 0;

  // An enemy's loot at its level. An enemy that carries a door key names it: the key is part
  // of the roll, so a key alone still counts before the completion check.
  void ShowEnemyDrop(int level, const EnemyDropTemplate& dropTem, ED_Void allDropDoneCb,
                     const std::string& doorKeyId = {});
  // A chest's loot from its TreasureDropTemplate row.
  void ShowTreasureDrop(const std::string& dropId, ED_Void allDropDoneCb);

  // A door key: granted at once and counted as arrived; its particles fly to `flyTarget`.
  void DropDoorKey(const std::string& keyId, engine::Transform* flyTarget);
  // One equipment item of the slot from the level's pool; an owned pick drops nothing.
  void DropEquip(EquipType type);
  void DropItemByType(ItemType dropType, int dropNum, engine::Transform* flyTarget);
  // Flies `dropTrans` out of the panel in an arc, then to `flyTarget`, then runs `dropOneCb`.
  void ShowDropObj(engine::Transform* dropTrans, engine::Transform* flyTarget, ED_Void dropOneCb);
  void AddGetNum(int num);

  // The units a positive amount drops as, for a unit value (a value below 1 counts as 1).
  static int Units(int amount, int unitValue);
  // A percentage roll on the world's generator.
  static bool RollPercent(float percent);

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override;

 private:
  void FindTargets();
  void DropEquipRolls(float helmet, float armor, float arms);
  void DropPotion(const char* objectName, int recovery);
  void OnEquipArrived(EquipType type, const std::string& id);
  // Runs the callback at once when nothing dropped.
  void FinishIfEmpty();
  void Complete();
  // The hero's centre, where equipment and potions fly; null without a hero.
  engine::Transform* HeroCenter() const;

  bool completed_ = false;
};
