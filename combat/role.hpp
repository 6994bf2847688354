#pragma once
// The combat actor shared by the hero and the enemies: a grid object that can be hit, with its
// hit points. OnBeHit comes after the six virtual operations of ZRBaseObject.
#include <algorithm>

#include "data/records/skill_type.hpp"
#include "level/objects/zr_base_object.hpp"

class Role : public ZRBaseObject {
 public:
  int _maxHp = 500;
  int _hp = 500;

  int MaxHp() const { return _maxHp; }
  void SetMaxHp(int value) { _maxHp = value; }
  int Hp() const { return _hp; }
  // Never below 0 nor above the maximum.
  void SetHp(int value) { _hp = value < 0 ? 0 : std::min(value, _maxHp); }

  virtual void OnBeHit(SkillType /*type*/, int /*damage*/, bool /*isCri*/) {}
};
