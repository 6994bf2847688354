#pragma once
// The hero: a combat actor of the game layer that walks the level one cell at a time along
// the roads. A swipe (MoveHandle) or the look-around's auto-walk starts a step; on arrival the
// hero looks around in a fixed order: the road trigger under it, its energy, the four
// neighbours of the game layer (enemy, chest, story point), closed doors, then the road on.
// Its model's relay (PlayerAnimControl) sends the clip events up to the handlers registered
// here, under the names in the comments.
#include <map>
#include <string>
#include <vector>

#include "combat/role.hpp"
#include "data/records/equip_type.hpp"
#include "framework/core/delegates.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "level/map_item_type.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Door;
class FailPanel;
class LevelManager;
class MoveChoosePanel;
class PlayerAnimControl;
class Road;
struct PlayerSkillTemplate;

// The hero's condition; movement does not read it, the combat rules do.
enum class PlayerState { Normal = 0, Injure = 1, Dead = 2 };
// The combo phase: no skill of the chain, a skill before its follow-up window, the window open,
// and the finished chain (passed through and reset to None at once).
enum class SkillState { None = 0, Normal = 1, Derive = 2, Over = 3 };

class Player : public Role {
 public:
  static constexpr const char* kMoveChoosePanelName = "MoveChoosePanel";
  static constexpr const char* kRotateTweenId = "player rotate";
  static constexpr float kTreasureOpenDelay = 0.2f;
  static constexpr float kRetryDelay = 1.0f;  // a locked chest or door, then look again
  static constexpr float kSavePointLookDelay = 0.5f;
  static constexpr float kDepartureDelay = 0.2f;    // transport: the next level loads
  static constexpr float kGuideLeaveDelay = 1.0f;   // the tutorial's exit: the next level loads

  static constexpr const char* kDefenceSkillId = "1005";
  static constexpr const char* kCounterSkillId = "9999";
  static constexpr float kCounterFlagSeconds = 1.0f;  // the counter flag drops by itself after this

  engine::Handle<PlayerAnimControl> _playerAnimControl;
  bool enableMoveHandle = false;  // swipes may move the hero
  bool isMoving = false;          // a step is under way
  float _moveSpd = 3;             // cells per second
  float _rotateTime = 0.3f;       // seconds of a turn
  engine::Vec3 _moveEndPos;
  engine::Vec3 _moveVec;
  engine::Handle<MoveChoosePanel> _moveChoosePanel;
  engine::Handle<engine::GameObject> _effectPosObj;  // the direct child "Effect_Pos"
  engine::Handle<engine::Transform> _modelTrans;     // the direct child "Swordsman"
  std::map<FaceDir, engine::Handle<ZRBaseObject>> _groundObjDict;  // neighbours, ground layer
  std::map<FaceDir, engine::Handle<ZRBaseObject>> _gameObjDict;    // neighbours, game layer

  // ---- combat
  bool _enableInput = false;     // fight taps are accepted
  int _curMainSkillIndex = 0;    // the next main skill; -1 once the chain is used up
  int _curDeriveSkillIndex = 0;  // the next follow-up; -1 once the follow-up list is used up
  std::vector<std::string> _mainSkillList;  // at most four, one per slot of the chain display
  std::vector<std::string> _deriveASkillList;  // follow-ups of main skills 1, 2 and 3
  std::vector<std::string> _deriveBSkillList;
  std::vector<std::string> _deriveCSkillList;
  std::string _releaseSkillId;  // the fight stance between attacks
  const PlayerSkillTemplate* curSkillTem = nullptr;  // the skill being played
  engine::Handle<engine::GameObject> _injureEffGo;  // the stars over the stunned hero
  PlayerState _curPlayerState = PlayerState::Normal;
  SkillState _curSkillState = SkillState::None;
  bool _isDeriveEnable = true;       // this skill may still branch into a follow-up
  bool _hasClickInOneSkill = false;  // this skill has taken its tap
  bool _updateCombatCD = false;      // the cooldown after a finished chain runs
  float _inCombatCDTime = 0;
  float _tempAtkBuffRatio = 1;  // temporary attack factor from random events
  engine::Handle<engine::GameObject> _tempAtkBuffEffectGo;  // the direct child "player_attatkUp"
  bool isAutoAttackMode = false;  // the display hero plays its chain by itself

  PlayerState getCurState() const { return _curPlayerState; }
  SkillState getCurSkillState() const { return _curSkillState; }
  int GetCurMainSkillIndex() const { return _curMainSkillIndex; }
  float inCounterTime() const { return _inCounterTime; }

  // Binds the hero to the level's interface: the direction chooser "MoveChoosePanel" below
  // "Canvas", hidden and following the hero.
  void SetInLevelPanel();
  bool inLevel() const { return inLevel_; }
  // The hero's arrival: plays its jump-in state, when its model has an animator.
  void ShowEnterMapAction();
  void HideMoveChoosePanel();

  // ---- walking
  // One step towards `dir` from the hero's cell: facing that way it runs at once, otherwise it
  // turns first (over _rotateTime) and runs when the turn is done.
  void MoveOneGrid(FaceDir dir);
  // The step is over: the run flag off, then the look-around.
  void EndMove();
  // The ground-layer neighbour that way (as the last look-around read it) is a road.
  bool CheckDirCanMove(FaceDir dir) const;
  // Walking speed ratio times the base speed, turns at once (a finger held on the screen).
  void SetMoveSpdRatio(float ratio);
  void SetBaseMoveSpd();

  // ---- the look-around
  void CheckAround(bool ignoreTrigger);
  // `ignoreList` holds the kinds (Treasure, Door) this look-around passes over.
  void CheckAround(const std::vector<MapItemType>& ignoreList, bool ignoreTrigger);
  // Runs the road trigger under the hero; true when it took over (the look-around stops).
  bool CheckStandRoadTrigger();
  void CheckDoorCanPass(Door* door);

  // ---- the combat input flag
  void EnableInput() { _enableInput = true; }
  void DisableInput() { _enableInput = false; }

  // The relay on the hero's model, null when the model has none.
  PlayerAnimControl* animControl() const;

  bool GetIsInCounter() const { return _isInCounter; }
  void SetIsInCounter(bool value) { _isInCounter = value; }
  bool isInInvincible() const { return _isInInvincible; }

  // ---- clip events of the hero's model
  // OnPlayAttackSound: the swing of a blow is heard.
  void OnPlayAttackSound();
  // OnCastSkill: the blow of the current skill lands on the enemy of the fight, if any.
  void OnCastSkill();
  // OnDeriveEnter: the follow-up window opens; an early tap chains the next main skill here.
  void OnDeriveEnter();
  // OnDeriveExit: the window closes; without a new skill the chain is finished.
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
  // OnInjureExit: the hit or stun reaction is over: the stance again, or the defeat.
  void OnInjureExit();

  // ---- what the enemy calls
  void OnBeHit(SkillType type, int damage, bool isCri) override;
  // The damage of a successful counter: the counter skill's attack at the hero's level, times
  // the temporary attack factor, rounded half to even.
  int getCounterDamage() const;
  // The enemy of the fight died: the chain stops, input off, the kill counted.
  void OnEnemyDie();
  // The beaten enemy's loot has all arrived: the level-up panel or the look-around, as waiting.
  void OnEnemyDropDone();
  // The weapon is put away at the end of a won fight.
  void ForceEndFight();
  // The defeat: the fail state, the dead camera, the focus light and the failure panel. One
  // panel per fall: a later call only hands its revive callback (if any) to the open panel.
  void PlayFailAnim(ED_Void rebornCallback);

  // ---- damage, stats and looks
  // The current skill's blow: (attack + the skill's attack at its owned level) times the
  // temporary factor, rounded half to even.
  int getBaseDamage() const;
  // The temporary attack factor, at least 0.1; the attack-up effect shows above 1.
  void SetTempAtkBuffRatio(float ratio);
  // The hit reaction by the relation of the current skill to the attack's type.
  void CheckHurtAction(SkillType type);
  // Hit points 0: the slow fall, then the defeat.
  void PlayerDead();
  // The failure panel's revive: full health, the stance, the fight or the level's music again.
  void Reborn();
  // Hit points, attack and critical chance from the record's level and the worn items; heals fully.
  void CaculatePlayerProperty();
  // Shows the worn item of each slot on the model, then recomputes the stats.
  void RefreshAllEquipShow();
  void RefreshEquipShow(EquipType type, const std::string& equipId);
  // Plays a state of the model by name (the display screens' jumps).
  void PlayAnim(const std::string& animName);
  // The next main skill of the chain.
  void PlayMainSkill();
  // The follow-up of the main skill just played.
  void PlayDeriveSkill();
  // Input on, the chain and the condition back to their start; a pending hit-stop ends.
  void ResetState();
  // The hero is falling or fallen: hit points gone and no revive yet.
  bool isDying() const { return _dying || _curPlayerState == PlayerState::Dead; }

  // ---- fight input
  // A tap on the fight display: the next main skill, or a follow-up inside a skill's window.
  void OnClickInput();
  // A hold long enough: the defence skill.
  void playDefenceSkill();
  // A slide after a hold: the counter skill, raising the counter flag.
  void playCounterSkill();
  // The fight stance between attacks; also a release after a hold without a slide.
  void playFightIdle();
  // The idle outside fights: the chain back to its start, input off.
  void playIdle();

 protected:
  void Awake() override;
  // The first frame: the worn items shown and the stats computed.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnRotateComplete();
  void StartRunning();
  // Reads the four neighbours of both layers around the hero's cell.
  void ReadNeighbours();
  // The game-layer scan; true when what it met holds the hero (fight, chest, story).
  bool ScanGameLayer(const std::vector<MapItemType>& ignoreList);
  // The first closed door around that the list does not pass over; true when one was tried.
  bool TryDoors(const std::vector<MapItemType>& ignoreList);
  // Walks on, turns back, or shows the chooser at a fork.
  void GoOnAlongTheRoad();
  // The road triggers, each answering whether it took over the look-around.
  bool RunEventTrigger(Road& road);
  bool RunChangeBg(const Road& road);
  bool RunCheckPoint();
  bool RunTransport(const Road& road);
  bool RunPassLevel(const Road& road);
  // The departure: the effect where the hero stands, then the hero's object goes.
  void Depart(bool withSound);
  // A level-up waiting (the random event's, or a beaten enemy's loot): its effect on the hero
  // and the level-up panel; the look-around once the panel closes.
  void ShowLevelUp();

  // Each frame of the level: the counter flag's age and the chain's cooldown.
  void UpdateCombat(float dt);
  // The chain, the follow-up lists and the stance from the player record.
  void ReadSkillSet();
  // Sets the skill of that id as the current one and plays its trigger (and sound); false
  // (with an error line) when the table lacks it.
  bool PlaySkill(const std::string& skillId, bool withSound);
  void PutWeaponAway();
  // Defence and counter: a fight is on, the hero stands and neither invincible nor countering.
  bool CanGuard() const;
  // One step of the walk towards _moveEndPos; the arrival ends the move.
  void StepTowardsEnd(LevelManager* level);
  void DestroyStars();
  void ShowDefeat() { PlayFailAnim({}); }
  // Effect `path` at the "Effect_Pos" anchor, and the model's punch unless it is tweening.
  void ShowHitFeedback(const char* effectPath, engine::Vec3 punch, float seconds);
  bool inLevel_ = false;
  bool _isInInvincible = false;
  bool _isInCounter = false;
  float _inCounterTime = 0;  // the counter flag's age in seconds
  bool _dying = false;              // hit points gone, the slow fall under way
  bool _defeatWaitsForClip = false;  // the fatal hit came during a stun: its clip's end shows the defeat
  engine::Handle<FailPanel> _failPanel;  // the failure panel of this fall
};
