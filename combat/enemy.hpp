#pragma once
// An enemy of the game layer. It waits on its cell until the fight manager switches its attack
// logic on; then it attacks by itself, after its phase's interval or after its phase's number of
// hits taken, with the skill sets A, B, C of its health phases. An attack winds up (the charge
// tip shows it) until its clip's "OnHit"; from its "OnCounterCheck" a counter of the hero stuns
// it. Three hits of a type it fears during wind-ups stun it too. On death it hands its loot to
// its drop panel and may leave a respawn record.
//
// Its record tail: the level range it rolls, a fixed stat level, the door key it carries and its
// respawn time. Its model's relay (EnemyAnimControl) sends the attack clip's events up to the
// handlers registered here.
#include <string>
#include <vector>

#include "combat/role.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "level/objects/map_object_tails.hpp"

class DropPanel;
class EnemyAnimControl;
struct EnemyPropTemplate;
struct EnemySkillTemplate;
struct EnemyTemplate;

class Enemy : public Role, public EnemyTail {
 public:
  static constexpr float kCounterStunFallback = 1.0f;  // stun after a counter with no "beCounter" clip

  engine::Handle<EnemyAnimControl> _enemyAnimControl;  // relay of the shown model
  const EnemyTemplate* enemyTem = nullptr;
  const EnemyPropTemplate* enemyPropTem = nullptr;
  bool _updateAI = false;
  float _updateAttackTime = 0;  // seconds since the last attack began
  int _checkBeHitTimes = 0;     // hits taken since the last attack began
  bool isInCharge = false;      // an attack is winding up
  int _AIIndex = 0;             // the health phase
  float _curAttackInterval = 0;
  int _curCheckHit = 0;
  int _curSkillIndex = 0;  // 0 skill set A, 1 B, 2 C
  std::vector<std::string> _atkIntervalParams;
  std::vector<std::string> _checkHpParams;
  std::vector<std::string> _checkHitParams;
  const EnemySkillTemplate* curSkillTem = nullptr;  // the attack under way
  bool _isInjure = false;                           // stunned
  engine::Handle<engine::GameObject> _injureEffGo;
  int _injureBeHitTimes = 0;  // favourable hits during wind-ups since the last stun ended
  bool _updateInjureRecover = false;
  float _injureDownTime = 3;
  float _injureRecoverTime = 0;
  engine::Handle<engine::Transform> _modelRootTran;  // "Model"
  engine::Handle<engine::GameObject> _effectPosObj;  // "Model/Effect_Pos"
  engine::Handle<DropPanel> _DropPanel;
  engine::Handle<engine::GameObject> _keyOwnerEffectGo;
  bool isDead = false;
  bool isCanBeCounter = false;  // the counter window of this attack is open
  bool isBeCounting = false;    // this attack was countered
  bool _updateSkillTime = false;
  float _skillTime = 0;
  float _curSkillTotalTime = 0;

  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;
  // The model root turns: yaw 0 Up, 180 Down, 270 Left, 90 Right.
  void SetFaceDir(FaceDir dir) override;
  void OnBeHit(SkillType type, int damage, bool isCri) override;

  // Takes this kind: shows its model (hiding the others), its stats at Level(), its phase
  // lists with phase 0, and the key carrier's mark. The first frame calls it with the kind it
  // rolls.
  void ApplyTemplate(const EnemyTemplate& row);
  // Starts an attack unless one winds up or runs.
  void PlayAttack();
  void SetAIEnable(bool enable) { _updateAI = enable; }
  void OnPlayerDie();
  void OnPlayerReborn() { _updateAI = true; }
  // The drop panel that will show this enemy's loot, following its effect anchor.
  void CreateDropPanel();
  // "02" to "05" for a carried door key not yet dropped in this level, else "".
  std::string GetDropDoorKeyId() const;
  void PlayAnim(const std::string& animName);
  float GetAnimClipTime(const std::string& clipName) const;
  void HideKeyOwnerEffect();
  // The id of the next attack of the current skill set, "" for none; lowers the set to the
  // nearest one that has skills.
  std::string ChooseSkillId();

  // Death in its stages: the fall and slow motion, the end of the fight, the loot.
  void EnemyDead();
  void EnemyDeadLogic();
  void EnemyEndDrop();

  // ---- clip events of the enemy's model
  // OnCastSkill ("OnHit"): the attack's blow reaches the hero unless it was countered.
  void OnCastSkill();
  // OnCounterCheckStart ("OnCounterCheck"): the counter window opens.
  void OnCounterCheckStart();
  // OnAnimStateExit: a state of the model ended; nothing to do.
  void OnAnimStateExit() {}

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetUpFromTable();
  void UpdateAttackLogic(float dt);
  void CheckCounter();
  void Stun(float seconds);
  void ShowDefenseEffect();
  void PunchModel();
  void PlayEffectAtAnchor(const std::string& path);
  void DestroyStars();
  void DestroyChargeTip();
};
