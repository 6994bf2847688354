#pragma once
// The combat actor shared by the hero and the enemies: a grid object that can be hit.
// OnBeHit comes after the six virtual operations of ZRBaseObject.
#include "data/records/skill_type.hpp"
#include "level/objects/zr_base_object.hpp"

class Role : public ZRBaseObject {
 public:
  virtual void OnBeHit(SkillType /*type*/, int /*damage*/, bool /*isCri*/) {}
};
