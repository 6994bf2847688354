#pragma once
// The combat actor shared by the hero and the enemies: a grid object that can be hit, with its
// level, hit points, attack and critical chance. OnBeHit comes after the six virtual operations
// of ZRBaseObject.
#include "data/records/skill_type.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "level/objects/zr_base_object.hpp"

class HUDPanel;

class Role : public ZRBaseObject {
 public:
  bool _isPlayer = false;
  int _level = 1;
  int _maxHp = 500;
  int _atk = 0;
  int _cri = 0;  // critical-hit chance in percent
  int _hp = 500;
  // The floating overlays (damage numbers, charge tip, small health bar) and the anchors they
  // follow: the actor's direct children "HUDPosUp", "HUDPosCenter", "HUDPosDown".
  engine::Handle<HUDPanel> HUDPanelUp;
  engine::Handle<HUDPanel> HUDPanelCenter;
  engine::Handle<HUDPanel> HUDPanelDown;
  engine::Handle<engine::Transform> HUD_Up_Pos;
  engine::Handle<engine::Transform> HUD_Center_Pos;
  engine::Handle<engine::Transform> HUD_Down_Pos;

  int Level() const { return _level; }
  void SetLevel(int value) { _level = value; }
  int MaxHp() const { return _maxHp; }
  void SetMaxHp(int value) { _maxHp = value; }
  int Atk() const { return _atk; }
  void SetAtk(int value) { _atk = value; }
  int Cri() const { return _cri; }
  void SetCri(int value) { _cri = value; }
  int Hp() const { return _hp; }
  // Never below 0 nor above the maximum.
  void SetHp(int value);

  // Replaces the overlays: one per anchor the actor has, under "Canvas"; a missing anchor
  // leaves its overlay empty.
  void CreateHUDPanel();
  void DestroyHUDPanel();
  // Remakes only the upper overlay and runs its small health bar from oldHp to newHp.
  void CreateSmallHPHUDPanel(int oldHp, int newHp);

  // Takes `damage` off the hit points, never below 0; the hero keeps at least 1 while the
  // tutorial runs, so it cannot die there. Every hit, even of 0, gives a heavy vibration.
  // skillType and ralation (the skill-type relation: +1, 0 or -1) only choose how the damage
  // number is drawn. The upper overlay shows the number and the fight display redraws this
  // actor's bar. Death is the caller's to test.
  void Hurt(int damage, int skillType, int ralation);

  virtual void OnBeHit(SkillType /*type*/, int /*damage*/, bool /*isCri*/) {}

 private:
  // The anchors are the actor's own children, found again each time (a model swap may move them).
  void FindHUDAnchors();
  HUDPanel* MakeHUDPanel(engine::Transform* anchor);
};
