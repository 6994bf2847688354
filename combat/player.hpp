#pragma once
// The hero: a combat actor of the game layer that walks the level one cell at a time along
// the roads. A swipe (MoveHandle) or the look-around's auto-walk starts a step; on arrival the
// hero looks around in a fixed order: the road trigger under it, its energy, the four
// neighbours of the game layer (enemy, chest, story point), closed doors, then the road on.
// Its model's relay (PlayerAnimControl) sends the clip events up to the handlers registered
// here, under the names in the comments.
#include <map>
#include <vector>

#include "combat/role.hpp"
#include "framework/core/delegates.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "level/map_item_type.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Door;
class MoveChoosePanel;
class PlayerAnimControl;
class Road;

// The hero's condition; movement does not read it, the combat rules do.
enum class PlayerState { Normal = 0, Injure = 1, Dead = 2 };

class Player : public Role {
 public:
  static constexpr const char* kMoveChoosePanelName = "MoveChoosePanel";
  static constexpr const char* kRotateTweenId = "player rotate";
  static constexpr float kTreasureOpenDelay = 0.2f;
  static constexpr float kRetryDelay = 1.0f;  // a locked chest or door, then look again
  static constexpr float kSavePointLookDelay = 0.5f;
  static constexpr float kDepartureDelay = 0.2f;    // transport: the next level loads
  static constexpr float kGuideLeaveDelay = 1.0f;   // the tutorial's exit: the next level loads

  engine::Handle<PlayerAnimControl> _playerAnimControl;
  PlayerState _curPlayerState = PlayerState::Normal;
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
  bool _enableInput = false;  // fight taps are accepted

  PlayerState getCurState() const { return _curPlayerState; }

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
  // The weapon is put away at the end of a won fight.
  void ForceEndFight();
  // The defeat: for now it only keeps the revive callback.
  void PlayFailAnim(ED_Void rebornCallback) { pendingReborn_ = std::move(rebornCallback); }
  float _tempAtkBuffRatio = 1;  // temporary attack factor from random events

  // ---- fight input
  // A tap on the fight display: the next main skill, or a follow-up inside a skill's window.
  void OnClickInput();
  // A hold long enough: the defence skill.
  void playDefenceSkill();
  // A slide after a hold: the counter skill, raising the counter flag.
  void playCounterSkill();
  // The fight stance between attacks; also a release after a hold without a slide.
  void playFightIdle();
  // The idle outside fights: for now only its trigger, through the relay.
  void playIdle();

 protected:
  void Awake() override;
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
  // The random event's level-up: its effect on the hero and the level-up panel; the
  // look-around once the panel closes.
  void ShowLevelUp();

  bool inLevel_ = false;
  bool _isInInvincible = false;
  bool _isInCounter = false;
  ED_Void pendingReborn_;
};
