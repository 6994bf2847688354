#pragma once
// An enemy of the game layer. Its record tail: the level range it rolls, a fixed stat level, the door key it carries and its respawn time.
// Its model's relay (EnemyAnimControl) sends the attack clip's events up to the handlers
// registered here, under the names in the comments.
#include "combat/role.hpp"
#include "level/objects/map_object_tails.hpp"

class Enemy : public Role, public EnemyTail {
 public:
  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;

  // ---- clip events of the enemy's model
  // OnCastSkill: the attack's blow; for now nothing, the attacks are not in yet.
  void OnCastSkill();
  // OnCounterCheckStart: the attack's counter window opens; for now nothing.
  void OnCounterCheckStart();
  // OnAnimStateExit: a state of the model ended; nothing to do.
  void OnAnimStateExit() {}

 protected:
  void Awake() override;
  void Start() override;
};
