#pragma once
// The hero: a combat actor of the game layer. The level reads its cell and facing through
// the grid object it is, and calls the operations below as it places and shows the hero.
// Its model's relay (PlayerAnimControl) sends the clip events up to the handlers registered
// here, under the names in the comments.
#include "combat/role.hpp"
#include "framework/core/delegates.hpp"

class PlayerAnimControl;

class Player : public Role {
 public:
  // Binds the hero to the level's panels: for now it only remembers that it stands in a level.
  void SetInLevelPanel();
  // The hero's arrival: for now it plays its jump-in state, when its model has an animator.
  void ShowEnterMapAction();
  // Looks at the cells around it and acts on what it finds (a road trigger, unless
  // ignoreTrigger): nothing yet but the log line and the respawn check the level asks for.
  void CheckAround(bool ignoreTrigger);

  bool inLevel() const { return inLevel_; }
  // The relay on the hero's model, null when the model has none.
  PlayerAnimControl* animControl() const;

  bool GetIsInCounter() const { return _isInCounter; }
  void SetIsInCounter(bool value) { _isInCounter = value; }
  bool isInInvincible() const { return _isInInvincible; }

  // ---- clip events of the hero's model
  // OnPlayAttackSound: the swing of a blow is heard.
  void OnPlayAttackSound();
  // OnCastSkill: the blow lands; for now nothing, the hero's skills are not in yet.
  void OnCastSkill();
  // OnDeriveEnter: a follow-up may be chained from here; for now nothing.
  void OnDeriveEnter();
  // OnDeriveExit: the skill is over; for now nothing.
  void OnDeriveExit();
  // OnInvincibleEnter / OnInvincibleExit: hits are ignored in between.
  void OnInvincibleEnter() { _isInInvincible = true; }
  void OnInvincibleExit() { _isInInvincible = false; }
  // OnCounterCheckEnter: nothing, the counter flag is raised by the defence itself.
  void OnCounterCheckEnter() {}
  // OnCounterCheckExit: the counter window is over.
  void OnCounterCheckExit() { _isInCounter = false; }
  // OnReadyFightExit: the weapon is drawn, the fight stance follows.
  void OnReadyFightExit() { playFightIdle(); }
  // OnEndFightExit: the weapon is put away, the idle follows.
  void OnEndFightExit() { playIdle(); }
  // OnInjureExit: the hit or stun reaction is over; for now nothing.
  void OnInjureExit();

  // ---- what the enemy calls
  // The damage of a successful counter: the counter skill's attack at the hero's level, times
  // the temporary attack factor, rounded half to even.
  int getCounterDamage() const;
  // The enemy of the fight died: for now nothing, the hero's chain is not in yet.
  void OnEnemyDie() {}
  // The beaten enemy's loot has all arrived: for now nothing.
  void OnEnemyDropDone() {}
  // The weapon is put away at the end of a won fight: for now its trigger.
  void ForceEndFight();
  // The defeat: for now it only keeps the revive callback.
  void PlayFailAnim(ED_Void rebornCallback) { pendingReborn_ = std::move(rebornCallback); }
  float _tempAtkBuffRatio = 1;  // temporary attack factor from random events

  // The fight stance; for now nothing, the skills that hold it are not in yet.
  void playFightIdle();
  // The idle outside fights: for now only its trigger, through the relay.
  void playIdle();

 protected:
  void Awake() override;

 private:
  bool inLevel_ = false;
  bool _isInInvincible = false;
  bool _isInCounter = false;
  ED_Void pendingReborn_;
};
