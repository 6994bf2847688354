#pragma once
// An enemy of the game layer. Its record tail: the level range it rolls, a fixed stat level, the door key it carries and its respawn time.
#include "combat/role.hpp"
#include "level/objects/map_object_tails.hpp"

class Enemy : public Role, public EnemyTail {
 public:
  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
};
