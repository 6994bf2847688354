// The hero's duel: the skill chain with its follow-ups and cooldown, the blows it deals, the
// hits it takes, its reactions, its fall and its revive.
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "combat/damage_ratio.hpp"
#include "combat/enemy.hpp"
#include "combat/fight_manager.hpp"
#include "combat/level_panel.hpp"
#include "combat/player.hpp"
#include "combat/player_anim_control.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/records/level_data.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/fail_panel.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/hud_panel.hpp"

namespace {

constexpr const char* kEffectFolder = "Entities/Prefabs/effect/";
constexpr std::size_t kMaxMainSkills = 4;  // the chain display's slots

const char* FlagText(bool value) { return value ? "True" : "False"; }

const char* StateName(PlayerState state) {
  switch (state) {
    case PlayerState::Normal: return "Normal";
    case PlayerState::Injure: return "Injure";
    case PlayerState::Dead: return "Dead";
  }
  return "?";
}

const char* StateName(SkillState state) {
  switch (state) {
    case SkillState::None: return "None";
    case SkillState::Normal: return "Normal";
    case SkillState::Derive: return "Derive";
    case SkillState::Over: return "Over";
  }
  return "?";
}

// Gives -1 without level data, which matches none of the guide steps compared here, so callers
// need no null check.
int CurGuideState() {
  const LevelData* level = RecordUtil::levelData();
  return level ? level->curGuideState : -1;
}

bool TutorialRuns() {
  const LevelManager* level = LevelManager::Instance();
  return level && level->isInGuide;
}

// The enemy of the current or last fight while it exists.
Enemy* FightEnemy() {
  const FightManager* fights = FightManager::Instance();
  return fights ? fights->enemyInFight.get() : nullptr;
}

// The chain display's events: slot indices go boxed, on branch 0.
void RaiseSlotEvent(const char* key, int index) {
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(key, {std::any(0), std::any(index)});
}

void RaiseEvent(const char* key) {
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(key);
}

SkillType TypeOf(const PlayerSkillTemplate* skill) {
  return skill ? static_cast<SkillType>(skill->type) : SkillType::None;
}

}  // namespace

// Fills the chain from the player's record. The main skills and the stance are read only while
// still empty, so values set earlier stay; the three follow-up lists are overwritten each time.
void Player::ReadSkillSet() {
  const PlayerData* data = RecordUtil::playerData();
  if (!data) return;
  if (_mainSkillList.empty()) _mainSkillList = data->mainSkillList;
  if (_mainSkillList.size() > kMaxMainSkills) {
    world().log().Warning("Player: the chain holds " + std::to_string(_mainSkillList.size()) +
                          " skills; the first four are played");
    _mainSkillList.resize(kMaxMainSkills);
  }
  _deriveASkillList = data->subASkillList;
  _deriveBSkillList = data->subBSkillList;
  _deriveCSkillList = data->subCSkillList;
  if (_releaseSkillId.empty()) _releaseSkillId = data->idleSkillId;
}

// Makes a skill the current one and starts its clip. An unknown id returns before curSkillTem
// changes, so the skill in use stays and callers can fall back. The trigger's name is also the
// sound's name.
bool Player::PlaySkill(const std::string& skillId, bool withSound) {
  const PlayerSkillTemplate* skill = PlayerSkillTemplate::Tem(skillId);
  if (!skill) {
    world().log().Error("Player: skill " + skillId + " is not in the skill table");
    return false;
  }
  curSkillTem = skill;
  if (PlayerAnimControl* relay = animControl()) relay->SetTrigger(skill->animTrigger);
  if (withSound) SampleSound2D::PlayEffect(skill->animTrigger);
  return true;
}

// ---- the chain

void Player::OnClickInput() {
  world().log().Info("guideState:" + std::to_string(CurGuideState()));
  // One tap is taken per skill: _hasClickInOneSkill stays up until the next skill or a return to
  // idle lowers it. A tap at index 0 starts the chain; a later one picks a follow-up or is kept
  // for OnDeriveEnter.
  if (TutorialRuns() || !_enableInput || isDying() || _hasClickInOneSkill) return;
  if (_curMainSkillIndex == 0) {
    PlayMainSkill();
    return;
  }
  _hasClickInOneSkill = true;
  if (!_isDeriveEnable) return;
  if (_curSkillState == SkillState::Derive)
    PlayDeriveSkill();
  else if (_curSkillState == SkillState::Normal)
    _isDeriveEnable = false;  // too early: this skill chains the next main skill instead
}

// Plays the skill at _curMainSkillIndex and moves the index on, so it names the next skill, not
// the one on screen. With four skills it runs 0, 1, 2, 3 and then -1, which blocks further calls
// until ResetState or playIdle sets it to 0. A skill that cannot be played changes nothing.
void Player::PlayMainSkill() {
  if (isDying() || _isInCounter || _curMainSkillIndex < 0) return;
  const auto index = static_cast<std::size_t>(_curMainSkillIndex);
  if (index >= _mainSkillList.size()) {
    world().log().Warning("Player: no main skill at " + std::to_string(index) + "; the chain holds " +
                          std::to_string(_mainSkillList.size()));
    return;
  }
  if (!PlaySkill(_mainSkillList[index], true)) return;
  _hasClickInOneSkill = false;
  _isInInvincible = false;
  _curSkillState = SkillState::Normal;
  ++_curMainSkillIndex;
  if (static_cast<std::size_t>(_curMainSkillIndex) < _mainSkillList.size())
    RaiseSlotEvent(ListenerType::EnableSkillSlot, _curMainSkillIndex);
  else
    _curMainSkillIndex = -1;
}

// Picks the follow-up by the main skill just played: index 1 means skill 0 was the last, so list A
// is used; 2 gives B and 3 gives C. At 0 no chain runs and at -1 its last skill has begun, so both
// return. A missing follow-up falls back to the next main skill.
void Player::PlayDeriveSkill() {
  if (isDying() || _curDeriveSkillIndex < 0 || _curMainSkillIndex <= 0) return;
  _curSkillState = SkillState::Normal;
  _hasClickInOneSkill = false;
  const std::vector<std::string>* list = nullptr;
  switch (_curMainSkillIndex) {
    case 1: list = &_deriveASkillList; break;
    case 2: list = &_deriveBSkillList; break;
    case 3: list = &_deriveCSkillList; break;
    default: break;
  }
  // The follow-up index is shared by the three lists: a shorter list may already be past it.
  const auto index = static_cast<std::size_t>(_curDeriveSkillIndex);
  if (!list || index >= list->size() || !PlaySkill((*list)[index], true)) {
    PlayMainSkill();
    return;
  }
  // Counts for all three lists together: after entry 0 of A, a follow-up from B starts at entry 1.
  // Passing the end gives -1, which closes the follow-ups and lets OnDeriveExit finish the chain.
  ++_curDeriveSkillIndex;
  if (static_cast<std::size_t>(_curDeriveSkillIndex) >= list->size()) _curDeriveSkillIndex = -1;
}

// Opens the window in which a tap picks a follow-up; in auto mode the next main skill starts at
// once. A tap made before the window, for which OnClickInput lowered _isDeriveEnable, is acted on
// here: during main skill 0 it leads to main skill 1, while a tap inside the window plays entry 0
// of list A.
void Player::OnDeriveEnter() {
  engine::World& w = world();
  w.log().Info(std::string("OnDeriveEnter _hasClickInOneSkill:") + FlagText(_hasClickInOneSkill) +
               " _isDeriveEnable:" + FlagText(_isDeriveEnable));
  const int guide = CurGuideState();
  if (guide == 3) {
    if (LevelData* level = RecordUtil::levelData()) level->PassLevelGuide();
  } else if (guide == 4) {
    if (LevelManager* level = LevelManager::Instance()) level->CheckLevelGuide();
  }
  if (_curPlayerState == PlayerState::Injure || isDying()) return;
  if (_curMainSkillIndex < 0 || _curDeriveSkillIndex < 0) return;
  if (isAutoAttackMode) {
    PlayMainSkill();
    return;
  }
  _curSkillState = SkillState::Derive;
  if (!_hasClickInOneSkill || _isDeriveEnable) return;
  if (_curDeriveSkillIndex > 0) {
    playFightIdle();  // an early tap after a follow-up breaks the chain off
  } else if (!TutorialRuns()) {
    PlayMainSkill();
    // Raised again once the early tap is used up; left down, it would make OnClickInput ignore
    // follow-up taps in the new skill.
    _isDeriveEnable = true;
  }
}

// Closes the window. If no tap followed, the state is still Derive and the chain ends; Normal with
// both indices valid means another skill took over. A stunned or falling hero is left to
// OnInjureExit.
void Player::OnDeriveExit() {
  engine::World& w = world();
  w.log().Info(std::string("OnDeriveExit _curPlayerState:") + StateName(_curPlayerState));
  if (_curPlayerState == PlayerState::Injure || isDying()) return;
  w.log().Info(std::string("OnDeriveExit _curSkillState:") + StateName(_curSkillState) +
               " _curMainSkillIndex:" + std::to_string(_curMainSkillIndex));
  switch (_curSkillState) {
    case SkillState::None:
      // None is what ResetState and OnEnemyDie leave behind, so with no chain skill begun since,
      // the weapon goes away without stance or cooldown.
      PutWeaponAway();
      return;
    case SkillState::Normal:
      if (_curMainSkillIndex >= 0 && _curDeriveSkillIndex >= 0) return;  // a new skill has started
      break;
    case SkillState::Derive:
    case SkillState::Over:
      break;
  }
  // The chain is finished: the stance, then no input for the cooldown.
  playFightIdle();
  // Must follow playFightIdle, whose ResetState turns input on; the other order would accept taps
  // during the cooldown.
  _enableInput = false;
  _inCombatCDTime = 0;
  _updateCombatCD = true;
}

// Advances the counter flag's age and the chain's cooldown. The cooldown ends once the sum reaches
// combatCD: at 0.5, steps of 0.2 end it on the third call.
void Player::UpdateCombat(float dt) {
  // The flag's age restarts whenever the flag is raised, so every counter gets its full second.
  if (_isInCounter) {
    _inCounterTime += dt;
    if (_inCounterTime > kCounterFlagSeconds) {
      _isInCounter = false;
      _inCounterTime = 0;
    }
  }
  if (!_updateCombatCD) return;
  _inCombatCDTime += dt;
  if (_inCombatCDTime < GameSetting::Instance().combatCD) return;
  _updateCombatCD = false;
  // When the cooldown runs out during a stun, input stays off; OnInjureExit turns it on later.
  if (_curPlayerState == PlayerState::Injure || isDying()) return;
  _enableInput = true;
  if (isAutoAttackMode) PlayMainSkill();
}

// Puts the hero back in its stance with the chain at its start. curSkillTem is cleared before the
// stance is looked up, so if that id is unknown no old skill lends its type or damage to the next
// blow.
void Player::playFightIdle() {
  if (isDying()) return;
  ResetState();
  curSkillTem = nullptr;
  PlaySkill(_releaseSkillId, false);
  RaiseEvent(ListenerType::DisableAllSkillSlot);
  RaiseSlotEvent(ListenerType::EnableSkillSlot, 0);
}

// Drops the chain, the noted tap, the stun and the invincibility together. It leaves curSkillTem,
// the counter flag and the cooldown timer alone, so its callers set the skill they need right
// after it.
void Player::ResetState() {
  DestroyStars();
  _enableInput = true;
  _isInInvincible = false;
  _isDeriveEnable = true;
  _hasClickInOneSkill = false;
  _curMainSkillIndex = 0;
  _curDeriveSkillIndex = 0;
  _curPlayerState = PlayerState::Normal;
  _curSkillState = SkillState::None;
  // A hit-stop still pending would leave the reset hero frozen.
  if (PlayerAnimControl* relay = animControl()) relay->LagsRestore();
}

// Unlike ResetState, this turns input off and does not touch _isDeriveEnable, the two states or
// curSkillTem.
void Player::playIdle() {
  DestroyStars();
  _hasClickInOneSkill = false;
  _enableInput = false;
  _curMainSkillIndex = 0;
  _curDeriveSkillIndex = 0;
  if (PlayerAnimControl* relay = animControl()) relay->SetTrigger("player_Idle");
}

void Player::PutWeaponAway() {
  if (PlayerAnimControl* relay = animControl()) relay->SetTrigger("endFight");
  SampleSound2D::PlayEffect("PutIn");
}

void Player::ForceEndFight() {
  world().log().Info("forceEndFight");
  PutWeaponAway();
}

// A guard or counter needs a running fight and a hero that is not stunned, dying, invincible or
// still inside an earlier counter; a second counter is refused until UpdateCombat lowers the flag.
bool Player::CanGuard() const {
  const FightManager* fights = FightManager::Instance();
  return fights && fights->isInFighting && _curPlayerState != PlayerState::Injure && !isDying() &&
         !_isInInvincible && !_isInCounter;
}

// Breaks off the chain and makes the defence skill current; OnBeHit reads the type of curSkillTem
// to tell a guarded blow.
void Player::playDefenceSkill() {
  if (!CanGuard()) return;
  ResetState();
  PlaySkill(kDefenceSkillId, false);
}

void Player::playCounterSkill() {
  if (!CanGuard()) return;
  ResetState();
  PlaySkill(kCounterSkillId, false);
  // While raised, this also makes PlayMainSkill return, so a tap cannot break into the counter.
  _isInCounter = true;
  _inCounterTime = 0;
}

// ---- the blows the hero deals

void Player::OnCastSkill() {
  // The index already names the next skill, so at 2 slot 1 is marked as used; after the fourth
  // skill it is -1 and slot 3 is meant. The event goes out even without an enemy.
  RaiseSlotEvent(ListenerType::UseSkillSlot, _curMainSkillIndex - 1 < 0 ? 3 : _curMainSkillIndex - 1);
  Enemy* foe = FightEnemy();
  if (!foe) return;
  if (PlayerAnimControl* relay = animControl()) relay->HitLags();
  // Cri() is a chance in percent: at 25 a roll of 24.9 is critical and a roll of 25 is not.
  const bool critical = world().random().Range(0.0f, 100.0f) < static_cast<float>(Cri());
  SampleSound2D::PlayEffect("CritHit");
  foe->OnBeHit(TypeOf(curSkillTem), getBaseDamage(), critical);
  const ShakeParamTemplate* shake = curSkillTem ? curSkillTem->shakeTem : nullptr;
  if (shake && shake->time > 0 && !TutorialRuns())
    if (CameraManager* camera = CameraManager::Instance()) camera->CameraShake(shake->time, shake->strength, shake->vibrato);
}

int Player::getBaseDamage() const {
  int skillAtk = 0;
  if (const PlayerSkillTemplate* skill = curSkillTem)
    skillAtk = GameHelper::CaculateProperty(RecordUtil::GetSkillLevel(skill->key), static_cast<float>(skill->atk_a),
                                            static_cast<float>(skill->atk_b));
  const float damage = _tempAtkBuffRatio * static_cast<float>(Atk() + skillAtk);
  return static_cast<int>(std::nearbyint(damage));  // the default rounding mode: halves to even
}

// Grows with the hero's level rather than a skill level and leaves Atk() out. It looks the counter
// skill up itself, so the result does not depend on curSkillTem.
int Player::getCounterDamage() const {
  const PlayerSkillTemplate* counter = PlayerSkillTemplate::Tem(kCounterSkillId);
  if (!counter) return 0;
  const float damage =
      _tempAtkBuffRatio * static_cast<float>(GameHelper::CaculateProperty(Level(), counter->atk_a, counter->atk_b));
  return static_cast<int>(std::nearbyint(damage));
}

void Player::SetTempAtkBuffRatio(float ratio) {
  // A ratio of 0 or less cannot cancel or reverse the damage: -1 becomes 0.1. The effect shows
  // only above 1, so a plain or weakening ratio hides it.
  _tempAtkBuffRatio = std::max(ratio, 0.1f);
  if (engine::GameObject* effect = _tempAtkBuffEffectGo.get()) effect->SetActive(_tempAtkBuffRatio > 1);
}

// ---- the hits the hero takes

void Player::ShowHitFeedback(const char* effectName, engine::Vec3 punch, float seconds) {
  // Without an effect anchor the hero's own transform is used. A model that is already tweening is
  // not punched again, so quick blows do not pile up their offsets.
  engine::GameObject* anchor = _effectPosObj.get();
  engine::Instantiate(world(), std::string(kEffectFolder) + effectName, anchor ? anchor->transform() : transform());
  engine::Transform* model = _modelTrans.get();
  if (model && !world().Get<engine::TweenManager>().IsTweening(model))
    engine::TweenPunchPosition(model, punch, seconds, 5, 0.1f);
}

// Settles one blow: refusals first, then sound and reaction, the guard or matchup ratio, the
// critical ratio, and last the loss of Hp. A guarded blow skips CheckHurtAction, so input and auto
// attack stay as they were.
void Player::OnBeHit(SkillType type, int damage, bool isCri) {
  if (_isInInvincible) return;
  if (const Enemy* foe = FightEnemy(); foe && foe->isDead) return;
  if (isDying()) return;  // a falling hero takes no more blows
  const GameSetting& tuning = GameSetting::Instance();
  const SkillType mine = TypeOf(curSkillTem);
  int hurt = damage;
  int ralation = 0;
  if (mine == SkillType::Defense) {
    SampleSound2D::PlayEffect("defense_player");
    hurt = ApplyDamageRatio(damage, tuning.defenseDamageRatio);
    ShowHitFeedback("playerDefense", {0, 0, -0.1f}, 0.3f);
    const int guide = CurGuideState();
    if (guide == 7) {
      if (LevelData* level = RecordUtil::levelData()) level->PassLevelGuide();
    } else if (guide == 8 || guide == 9) {
      Invoke("guide check", 0.3f, [] {
        if (LevelManager* level = LevelManager::Instance()) level->CheckLevelGuide();
      });
    }
    ralation = 1;
  } else {
    SampleSound2D::PlayEffect("player_behit");
    ShowHitFeedback("playerHit", {0, 0, -0.5f}, 0.2f);
    const SkillState noted = _curSkillState;
    CheckHurtAction(type);
    // Inside the follow-up window the blow counts as it comes.
    if (noted != SkillState::Derive) {
      ralation = GameHelper::GetSkillTypeRalation(mine, type);
      if (ralation > 0) hurt = ApplyDamageRatio(damage, tuning.badDamageRatio);
      if (ralation < 0) hurt = ApplyDamageRatio(damage, tuning.goodDamageRatio);
    }
  }
  if (PlayerAnimControl* relay = animControl()) relay->BeHitLags();
  // Works on the hurt already adjusted for guard or matchup, not on the incoming damage, so both
  // ratios count.
  if (isCri) hurt = ApplyDamageRatio(hurt, tuning.criDamageRatio);
  Hurt(hurt, static_cast<int>(type), ralation);
  if (Hp() <= 0) PlayerDead();
}

// Chooses the reaction from the matchup of the hero's skill against the blow. Above 0 there is
// none and the chain goes on; 0 plays beHit and turns off input and auto attack; below 0 the hero
// is also stunned, which blocks the window events until OnInjureExit.
void Player::CheckHurtAction(SkillType type) {
  const int ralation = GameHelper::GetSkillTypeRalation(TypeOf(curSkillTem), type);
  if (ralation > 0) return;
  PlayerAnimControl* relay = animControl();
  if (relay) relay->SetTrigger(ralation < 0 ? "injure" : "beHit");
  isAutoAttackMode = false;
  _enableInput = false;
  if (ralation == 0) return;
  _curPlayerState = PlayerState::Injure;
  // A second stun keeps the stars already shown; a new set would overwrite the handle DestroyStars
  // needs to remove the first.
  if (!_injureEffGo)
    if (HUDPanel* up = HUDPanelUp.get())
      _injureEffGo = engine::Instantiate(world(), std::string(kEffectFolder) + "Stars", up->transform());
}

void Player::OnInjureExit() {
  DestroyStars();
  // After a fatal blow during a stun, a clip that ends first lowers the wait flag and leaves the
  // defeat to the slow motion's end; a clip that ends second finds the state Dead and shows it
  // here.
  if (isDying()) {
    // Exactly one of the clip's end and the slow motion's end shows the defeat: the later one.
    if (_curPlayerState == PlayerState::Dead)
      ShowDefeat();
    else
      _defeatWaitsForClip = false;
    return;
  }
  _curPlayerState = PlayerState::Normal;
  _enableInput = true;
  playFightIdle();
}

void Player::DestroyStars() {
  if (engine::GameObject* stars = _injureEffGo.get()) world().Destroy(stars);
  _injureEffGo = nullptr;
}

// ---- the fall and the revive

void Player::PlayerDead() {
  if (isDying()) return;
  engine::World& w = world();
  // Raised early so that taps, skills and further blows are refused from here on. _curPlayerState
  // becomes Dead only when the slow motion ends.
  _dying = true;
  SampleSound2D::PlayEffect("playerDeath");
  DestroyStars();
  CancelAllInvokes();
  w.log().Info("PlayerDead");
  if (CameraManager* camera = CameraManager::Instance()) camera->CameraShake(0.1f, 0.08f, 5);
  if (PlayerAnimControl* relay = animControl()) relay->SetTrigger("injure");
  // A fatal hit during a stun: the stun's clip is still to end, and its end shows the defeat.
  _defeatWaitsForClip = _curPlayerState == PlayerState::Injure;
  // Written only now, because the line above needs the old state. CheckHurtAction runs before the
  // fall, so the fatal blow itself may have been the one that stunned.
  _curPlayerState = PlayerState::Injure;
  _enableInput = false;
  Enemy* foe = FightEnemy();
  if (foe) foe->OnPlayerDie();
  isAutoAttackMode = false;
  _curSkillState = SkillState::None;
  // Holds a handle because the slow motion may outlast the hero. Without an application it runs at
  // once, with no slow motion.
  const auto fallen = [self = engine::Handle<Player>(this)] {
    if (!self) return;
    self->_curPlayerState = PlayerState::Dead;
    if (!self->_defeatWaitsForClip) self->ShowDefeat();
  };
  GameApplication* app = GameApplication::Instance();
  if (app)
    app->BulletTime(1, 0.2f, fallen);
  else
    fallen();

  engine::PrefStore& prefs = w.prefs();
  const int deaths = prefs.GetInt("Analysis_playerDeadTimes", 0);
  const std::string enemyId = foe && foe->enemyTem ? foe->enemyTem->key : std::string();
  if (app) app->ForwardAnalyticsCustom("PlayerDead", {{"totalDeadTimes", deaths}, {"enemyId", enemyId}});
  prefs.SetInt("Analysis_playerDeadTimes", deaths + 1);
}

void Player::PlayFailAnim(ED_Void rebornCallback) {
  // The hero's own fall and the enemy's death may both ask: the panel opens once, and the
  // enemy's revive callback is the one it keeps.
  if (FailPanel* open = _failPanel.get()) {
    if (rebornCallback) open->onRebornClickCb = std::move(rebornCallback);
    return;
  }
  if (PlayerAnimControl* relay = animControl()) relay->Play("Player_Fail");
  if (CameraManager* camera = CameraManager::Instance()) camera->ChangeMode(CameraMode::Dead);
  if (LevelManager* level = LevelManager::Instance()) level->ChangeLightMode(LightMode::FocusLight);
  _failPanel = OpenLevelPanel<FailPanel>(world(), FailPanel::kPath);
  if (FailPanel* panel = _failPanel.get()) panel->onRebornClickCb = std::move(rebornCallback);
}

void Player::Reborn() {
  LevelManager* level = LevelManager::Instance();
  if (level) level->hasReborn = true;
  // playFightIdle refuses while isDying(), so the fall has to be lifted before it is called.
  _dying = false;
  _defeatWaitsForClip = false;
  // Forgotten so that the next fall opens a new panel instead of handing its callback to this one.
  _failPanel = nullptr;
  SetHp(MaxHp());
  if (FightPanel* fight = FightPanel::Current(world())) {
    fight->UpdatePlayerHp(false);
    fight->RefreshPlayerHpLines();
  }
  _curPlayerState = PlayerState::Normal;
  if (PlayerAnimControl* relay = animControl()) relay->LagsRestore();
  playFightIdle();
  if (level) level->ChangeLightMode(LightMode::WorldLight);
  Enemy* foe = FightEnemy();
  // With a living enemy the fight goes on, to its own music if bgmId names one; otherwise the
  // level's music returns below.
  if (foe && !foe->isDead) {
    foe->OnPlayerReborn();
    if (CameraManager* camera = CameraManager::Instance()) camera->SetWorldFightCameraByDir(curFaceDir);
    if (foe->enemyTem && !foe->enemyTem->bgmId.empty()) {
      SampleSound2D::PlayBackground(foe->enemyTem->bgmId, 0.5f);
      return;
    }
  }
  if (level) level->PlayLevelBgm();
}

// ---- the end of a won fight

void Player::OnEnemyDie() {
  _curSkillState = SkillState::None;
  _enableInput = false;
  // With both indices at -1, PlayMainSkill, PlayDeriveSkill and OnDeriveEnter start no skill, so a
  // late clip event cannot begin another blow.
  _curMainSkillIndex = -1;
  _curDeriveSkillIndex = -1;
  isAutoAttackMode = false;
  if (LevelData* level = RecordUtil::levelData()) level->AddKillNum();
}

void Player::OnEnemyDropDone() {
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  const bool equip = level->hasDropEquipEvent;
  const bool levelUp = level->hasLevelUpEvent;
  // Both events pending show the level-up, exactly one leads to a new look around, and with
  // neither nothing follows.
  if (equip && levelUp)
    ShowLevelUp();
  else if (equip != levelUp)
    CheckAround(false);
  level->hasDropEquipEvent = false;
  level->hasLevelUpEvent = false;
}

void Player::PlayAnim(const std::string& animName) {
  if (PlayerAnimControl* relay = animControl()) relay->Play(animName);
}
