/*
 * Runs an enemy from its set-up to its loot. Update drives the timers: PlayAttack opens an attack,
 * the messages registered in Awake then open the counter window and land the blow, and a stun from
 * OnBeHit or CheckCounter can cut it short. isInCharge and curSkillTem mark an attack under way,
 * and a new one starts only when both are clear. EnemyDead passes its guard once and leads through
 * delayed callbacks to EnemyEndDrop, which destroys the object.
 */
#include "combat/enemy.hpp"

#include "combat/damage_ratio.hpp"
#include "combat/enemy_anim_control.hpp"
#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "data/config/cell_reader.hpp"
#include "data/config/enemy_prop_template.hpp"
#include "data/config/enemy_skill_template.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/records/level_data.hpp"
#include "data/records/level_guide_state.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/io/data_stream.hpp"
#include "framework/platform/haptics.hpp"
#include "framework/ui/panel_manager.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/face_dir.hpp"
#include "level/manager/level_manager.hpp"
#include "level/split_list.hpp"
#include "ui/level/drop_panel.hpp"
#include "ui/level/hud_panel.hpp"
#include "ui/level/level_guide_panel.hpp"

namespace {

constexpr const char* kEffectFolder = "Entities/Prefabs/effect/";
constexpr int kTutorialEnemyLevel = 9000;  // rows above it are the tutorial's dummies
constexpr int kStunHits = 3;
constexpr float kStunSeconds = 3;

Player* LevelHero() {
  LevelManager* manager = LevelManager::Instance();
  return manager ? manager->player.get() : nullptr;
}

int GuideState() {
  const LevelData* level = RecordUtil::levelData();
  return level ? level->curGuideState : -1;
}

}  // namespace

void Enemy::Awake() {
  RegisterMessage("OnCastSkill", [this](const engine::MessageArg&) { OnCastSkill(); });
  RegisterMessage("OnCounterCheckStart", [this](const engine::MessageArg&) { OnCounterCheckStart(); });
  RegisterMessage("OnAnimStateExit", [this](const engine::MessageArg&) { OnAnimStateExit(); });
  // Found now: the level turns the enemy to its recorded facing before its first frame.
  _modelRootTran = transform()->Find("Model");
  // The anchor is optional: without it PlayEffectAtAnchor puts effects on the enemy's own
  // transform.
  if (engine::Transform* anchor = _modelRootTran ? _modelRootTran->Find("Effect_Pos") : nullptr)
    _effectPosObj = anchor->gameObject();
}

void Enemy::Start() {
  _isPlayer = false;
  SetUpFromTable();
}

void Enemy::Serialize(DataStream& writer) const {
  Role::Serialize(writer);
  WriteTail(writer);
}

// Reads in the order Serialize writes, the role's part and then the tail; a change to one needs
// the same change in the other.
void Enemy::Deserialize(DataStream& reader) {
  Role::Deserialize(reader);
  ReadTail(reader);
}

void Enemy::SetFaceDir(FaceDir dir) {
  curFaceDir = dir;
  const std::optional<float> yaw = FaceDirYaw(dir);
  // A direction without a yaw is still recorded, but the model keeps its present turn.
  if (engine::Transform* model = _modelRootTran.get(); model && yaw) model->SetEulerAngles({0.0f, *yaw, 0.0f});
}

// Picks a level and an enemy kind, then applies the kind's row. The kind is drawn from the list of
// the rolled level, before fixLevel replaces that level: with a range of 3 to 5 and fixLevel 10,
// the kind comes from level 3, 4 or 5 and the stats are worked out for 10. With no list for the
// rolled level, enemyTem keeps what it held before.
void Enemy::SetUpFromTable() {
  engine::World& w = world();
  SetLevel(KestoUtils::RandomInt(minLevel, maxLevel));
  const LevelManager* manager = LevelManager::Instance();
  const std::vector<std::string>* keys = nullptr;
  if (manager)
    if (auto found = manager->enemyLevelDict.find(Level()); found != manager->enemyLevelDict.end())
      keys = &found->second;
  if (fixLevel > 0) SetLevel(fixLevel);
  if (keys && !keys->empty()) enemyTem = EnemyTemplate::Tem(KestoUtils::RandomList(*keys));
  if (!enemyTem) {
    // The level tool checks every range against the table; a hand-made file may still miss.
    w.log().Error("the obj:" + gameObject()->name() + " has no enemy kind of level " + std::to_string(Level()) +
                  "; it stands and never attacks");
    return;
  }
  ApplyTemplate(*enemyTem);
}

void Enemy::ApplyTemplate(const EnemyTemplate& row) {
  engine::World& w = world();
  enemyTem = &row;
  enemyPropTem = row.propTem;

  if (engine::Transform* model = _modelRootTran.get()) {
    for (engine::Transform* child : model->children()) {
      const std::string& name = child->gameObject()->name();
      // The anchor is not a model; switching it off would hide the effects placed under it.
      if (name == "Effect_Pos") continue;
      const bool shown = name == row.model;
      child->gameObject()->SetActive(shown);
      if (shown) _enemyAnimControl = child->gameObject()->GetComponent<EnemyAnimControl>();
    }
  }
  // A missing model is only logged. Set-up goes on and _enemyAnimControl stays as it was, possibly
  // empty, so its users check it first.
  if (!_modelRootTran || !_modelRootTran->Find(row.model))
    w.log().Error("the obj:" + gameObject()->name() + " enemy model:" + row.model + " not exist!");

  if (const EnemyPropTemplate* prop = enemyPropTem) {
    SetMaxHp(GameHelper::CaculateProperty(Level(), prop->hp_a, prop->hp_b));
    SetAtk(GameHelper::CaculateProperty(Level(), prop->atk_a, prop->atk_b));
    SetCri(GameHelper::CaculateProperty(Level(), prop->cri_a, prop->cri_b));
  }
  // Comes after SetMaxHp so that the enemy starts at full health; without a property row the
  // maximum already held is used.
  SetHp(MaxHp());

  _atkIntervalParams = SplitList(row.atkInterval);
  _checkHpParams = SplitList(row.Hplevels);
  _checkHitParams = SplitList(row.beHits);
  // The first entries serve until the first health phase is passed; unreadable ones become 3
  // seconds and 4 hits.
  _curAttackInterval = ReadReal(_atkIntervalParams.front()).value_or(3);
  _curCheckHit = ReadInteger(_checkHitParams.front()).value_or(4);

  if (engine::Transform* miniKey = transform()->Find("MiniKey")) {
    const bool carries = !GetDropDoorKeyId().empty();
    // Removes an earlier effect first, so applying a row again never leaves two of them.
    HideKeyOwnerEffect();
    if (carries) _keyOwnerEffectGo = engine::Instantiate(w, std::string(kEffectFolder) + "Elite", transform());
    miniKey->gameObject()->SetActive(carries);
  }
}

void Enemy::Update() {
  const LevelManager* manager = LevelManager::Instance();
  // A pause holds the attack, skill and stun timers alike.
  if (manager && manager->isPause) return;
  const float dt = world().time().deltaTime;
  if (_updateAI && !isDead) UpdateAttackLogic(dt);
  if (_updateSkillTime) {
    _skillTime += dt;
    // The skill slot is freed when the attack's clip has run its length, not when the blow lands,
    // so no new attack begins during the rest of the clip.
    if (_skillTime >= _curSkillTotalTime) {
      _updateSkillTime = false;
      _skillTime = 0;
      curSkillTem = nullptr;
    }
  }
  if (_updateInjureRecover) {
    _injureRecoverTime += dt;
    // The end of a stun turns the attack logic back on and starts the count of stunning hits
    // afresh.
    if (_injureRecoverTime >= _injureDownTime) {
      _updateInjureRecover = false;
      _injureRecoverTime = 0;
      _updateAI = true;
      _isInjure = false;
      DestroyStars();
      _injureBeHitTimes = 0;
    }
  }
}

void Enemy::UpdateAttackLogic(float dt) {
  _updateAttackTime += dt;
  // Attacks after enough hits or enough time, whichever comes first. Both counters go back to 0
  // only once PlayAttack really starts an attack, so a refused one is tried again on the next
  // frame.
  if (_checkBeHitTimes >= _curCheckHit || _updateAttackTime > _curAttackInterval) PlayAttack();

  // One health phase at most a frame; phases only go forward.
  if (_AIIndex < static_cast<int>(_checkHpParams.size())) {
    const float percent = ReadReal(_checkHpParams[static_cast<std::size_t>(_AIIndex)]).value_or(0);
    // With 200 maximum health and an entry of 50 the limit is 100: at 100 nothing changes, at 99
    // the next phase begins. An unreadable entry counts as 0 and holds the phase. Where the
    // interval or hit list is shorter, the current value stays.
    if (percent * static_cast<float>(MaxHp()) * 0.01f > static_cast<float>(Hp())) {
      ++_AIIndex;
      const auto index = static_cast<std::size_t>(_AIIndex);
      if (index < _atkIntervalParams.size())
        _curAttackInterval = ReadReal(_atkIntervalParams[index]).value_or(_curAttackInterval);
      if (index < _checkHitParams.size()) _curCheckHit = ReadInteger(_checkHitParams[index]).value_or(_curCheckHit);
      _curSkillIndex = _AIIndex;
    }
  }
  CheckCounter();
}

// Lets the hero's counter break an attack inside its window. isBeCounting keeps the same attack
// from being countered twice, and PlayAttack or OnCastSkill clears it.
void Enemy::CheckCounter() {
  if (!isCanBeCounter || isBeCounting) return;
  Player* hero = LevelHero();
  if (!hero || !hero->GetIsInCounter()) return;
  engine::World& w = world();
  // Uses up the hero's counter, so that one counter answers one attack.
  hero->SetIsInCounter(false);
  isInCharge = false;
  isBeCounting = true;
  DestroyChargeTip();
  if (GuideState() == static_cast<int>(LevelGuideState::CounterMonster))
    if (LevelManager* level = LevelManager::Instance())
      if (LevelGuidePanel* guide = level->guidePanel.get()) guide->GuideCounterSuccess();
  PlayEffectAtAnchor(std::string(kEffectFolder) + "Counterattack");
  SampleSound2D::PlayEffect("Counterattack");
  SampleSound2D::PlayEffect("Counterattack02");
  TapticImpact(w, TapticImpactType::Heavy);
  if (CameraManager* camera = CameraManager::Instance()) camera->CameraZoomInOut(1.5f, 0.05f, 0.3f);
  if (GameApplication* app = GameApplication::Instance()) app->BulletTime(0.1f, 1.5f, {});
  if (EnemyAnimControl* relay = _enemyAnimControl.get()) relay->SetTrigger("beCounter");
  float stun = GetAnimClipTime("beCounter");
  // A clip time of 0 would end the stun on the next timer check, so a fixed length stands in.
  if (stun <= 0) stun = kCounterStunFallback;
  w.log().Info("injureDownTime:" + std::to_string(stun));
  Stun(stun);
  // Goes to Hurt directly, past OnBeHit, so the type, charge and critical ratios and the tutorial
  // rule of no damage do not apply to a counter.
  Hurt(hero->getCounterDamage(), static_cast<int>(SkillType::None), -1);
  if (Hp() <= 0) EnemyDead();
}

void Enemy::Stun(float seconds) {
  _isInjure = true;
  // Stops all of UpdateAttackLogic: the attack interval, the health phases and the counter check
  // stand still until Update has counted the stun out.
  _updateAI = false;
  _updateInjureRecover = true;
  _injureRecoverTime = 0;
  _injureDownTime = seconds;
  // A stunned enemy lands nothing: the attack's window and blow end with the stun.
  isInCharge = false;
  isCanBeCounter = false;
  curSkillTem = nullptr;
  _updateSkillTime = false;
  _skillTime = 0;
}

// Picks a random skill from the list of the current phase. An empty list C falls back to B and an
// empty B to A, and the lower index is stored: index 2 with only skillA filled becomes 0. An index
// above 2, or an empty skillA, gives no skill, even if the other lists are filled.
std::string Enemy::ChooseSkillId() {
  if (!enemyTem) return "";
  while (true) {
    if (_curSkillIndex == 2 && enemyTem->skillC.empty()) {
      _curSkillIndex = 1;
      continue;
    }
    if (_curSkillIndex == 1 && enemyTem->skillB.empty()) {
      _curSkillIndex = 0;
      continue;
    }
    break;
  }
  if (enemyTem->skillA.empty()) return "";
  const std::string* list = nullptr;
  switch (_curSkillIndex) {
    case 0: list = &enemyTem->skillA; break;
    case 1: list = &enemyTem->skillB; break;
    case 2: list = &enemyTem->skillC; break;
    default: return "";
  }
  if (list->empty()) return "";
  const std::vector<std::string> ids = SplitList(*list);
  return ids[static_cast<std::size_t>(KestoUtils::RandomInt(0, static_cast<int>(ids.size()) - 1))];
}

void Enemy::PlayAttack() {
  // Makes extra calls harmless: the timer in Update and the delayed guide call in OnBeHit can both
  // ask while an attack is running.
  if (isInCharge || curSkillTem) return;
  const std::string id = ChooseSkillId();
  DestroyStars();
  if (id.empty()) return;
  const EnemySkillTemplate* skill = EnemySkillTemplate::Tem(id);
  if (!skill) {
    world().log().Error("enemy skill " + id + " is not in the skill table");
    return;
  }
  isBeCounting = false;
  isCanBeCounter = false;  // the last attack's window never carries over
  isInCharge = true;
  curSkillTem = skill;
  if (EnemyAnimControl* relay = _enemyAnimControl.get()) relay->SetTrigger(skill->animTrigger);
  _updateSkillTime = true;
  _skillTime = 0;
  _curSkillTotalTime = GetAnimClipTime(skill->animTrigger);
  SampleSound2D::PlayEffect(skill->animTrigger);

  const EnemyAnimControl* relay = _enemyAnimControl.get();
  const float chargeTime = relay ? relay->GetClipEventTime(skill->animTrigger, "OnHit") : -1;
  const float counterStart = relay ? relay->GetClipEventTime(skill->animTrigger, "OnCounterCheck") : -1;
  // The tip needs a hit after the clip's start, while the counter check may lie at 0. Without them
  // the attack still goes on, just with no tip.
  if (chargeTime > 0 && counterStart >= 0) {
    if (HUDPanel* up = HUDPanelUp.get()) up->CreateChargeTip(skill->type, chargeTime, counterStart);
  } else {
    world().log().Warning("attack clip " + skill->animTrigger + " lacks OnHit or OnCounterCheck; no charge tip");
  }
  _updateAttackTime = 0;
  _checkBeHitTimes = 0;
  if (GuideState() == static_cast<int>(LevelGuideState::MonsterAttack))
    if (LevelManager* level = LevelManager::Instance()) level->CheckLevelGuide();
}

void Enemy::OnCounterCheckStart() {
  isCanBeCounter = true;
  if (GuideState() == static_cast<int>(LevelGuideState::CounterMonster))
    if (LevelManager* level = LevelManager::Instance()) level->CheckLevelGuide();
}

// The moment of the blow. It closes the counter window and the charge but leaves curSkillTem set,
// which Update clears at the end of the clip.
void Enemy::OnCastSkill() {
  isCanBeCounter = false;
  isInCharge = false;
  // A countered attack ends here without touching the hero.
  if (isBeCounting) {
    isBeCounting = false;
    curSkillTem = nullptr;
    return;
  }
  const EnemySkillTemplate* skill = curSkillTem;
  Player* hero = LevelHero();
  // Stun and OnPlayerDie clear curSkillTem, so a message that arrives after either lands nothing.
  if (!skill || !hero) return;
  // Cri is a chance in percent: at 25, draws below 25 are critical; at 0 none are.
  const bool critical = world().random().Range(0.0f, 100.0f) < static_cast<float>(Cri());
  hero->OnBeHit(static_cast<SkillType>(skill->type), Atk() + skill->atk, critical);
}

// Works out the damage of a hero's blow and the enemy's reaction. The ratios build on each other:
// the type ratio first, then the charge ratio, then the critical one. A negative ralation takes
// goodDamageRatio, a positive one badDamageRatio, and 0 leaves the damage as it is.
void Enemy::OnBeHit(SkillType type, int damage, bool isCri) {
  if (isDead) return;  // a blow still in flight when the enemy fell
  const GameSetting& tuning = GameSetting::Instance();
  if (GuideState() == static_cast<int>(LevelGuideState::MonsterAttack))
    Invoke("guide attack", 0.3f, [this] { PlayAttack(); });
  int hurt = damage;
  int ralation = 0;
  const std::string hitSound = enemyTem ? enemyTem->beHitSound : std::string();
  // Hits on a stunned enemy take criDamageRatio whatever their type and do not count towards its
  // next attack. A critical one takes the ratio again further down.
  if (_isInjure) {
    PunchModel();
    hurt = ApplyDamageRatio(damage, tuning.criDamageRatio);
    SampleSound2D::PlayEffect(hitSound + "Hit_Y");
    ralation = -1;
  } else {
    ++_checkBeHitTimes;
    // The enemy defends with the type of the skill it is using, or with its idle type between
    // attacks.
    const auto defender = static_cast<SkillType>(curSkillTem ? curSkillTem->type : (enemyTem ? enemyTem->idleType : 0));
    // A defending enemy takes the blow without losing its charge or moving closer to a stun.
    if (defender == SkillType::Defense) {
      hurt = ApplyDamageRatio(damage, tuning.defenseDamageRatio);
      ShowDefenseEffect();
      ralation = 1;
    } else {
      ralation = GameHelper::GetSkillTypeRalation(defender, type);
      if (ralation > 0) hurt = ApplyDamageRatio(damage, tuning.badDamageRatio);
      if (ralation < 0) hurt = ApplyDamageRatio(damage, tuning.goodDamageRatio);
      if (isInCharge) {
        hurt = ApplyDamageRatio(hurt, tuning.chargeDamageRatio);
        // Only blows with a negative ralation during a charge count. The count carries over from
        // one attack to the next, so three such blows spread over several charges also stun.
        if (ralation < 0 && ++_injureBeHitTimes >= kStunHits) {
          if (!_injureEffGo)
            if (HUDPanel* up = HUDPanelUp.get())
              _injureEffGo = engine::Instantiate(world(), std::string(kEffectFolder) + "Stars", up->transform());
          if (EnemyAnimControl* relay = _enemyAnimControl.get()) relay->SetTrigger("injure");
          Stun(kStunSeconds);
        } else {
          ShowDefenseEffect();
        }
      } else {
        DestroyChargeTip();
        SampleSound2D::PlayEffect(hitSound + "Hit_Y");
        if (EnemyAnimControl* relay = _enemyAnimControl.get()) relay->SetTrigger("beHit");
        isInCharge = false;
      }
    }
  }
  if (enemyTem) {
    if (!enemyTem->beHitEff1.empty()) PlayEffectAtAnchor(kEffectFolder + enemyTem->beHitEff1);
    if (!enemyTem->beHitEff2.empty()) PlayEffectAtAnchor(kEffectFolder + enemyTem->beHitEff2);
  }
  if (EnemyAnimControl* relay = _enemyAnimControl.get()) relay->BeHitLags();
  if (isCri) hurt = ApplyDamageRatio(hurt, tuning.criDamageRatio);
  // Checked after the branches above, so the blow that stuns a tutorial dummy already does damage,
  // while those before it do 0. The level here is that of the table row, not the enemy's own.
  if (enemyTem && enemyTem->level > kTutorialEnemyLevel && !_isInjure) hurt = 0;
  Hurt(hurt, static_cast<int>(type), ralation);
  if (Hp() <= 0) EnemyDead();
}

void Enemy::ShowDefenseEffect() {
  SampleSound2D::PlayEffect((enemyTem ? enemyTem->beHitSound : std::string()) + "Hit_N");
  PlayEffectAtAnchor(std::string(kEffectFolder) + "defense");
  PunchModel();
}

void Enemy::PunchModel() {
  engine::Transform* model = _modelRootTran.get();
  // Quick hits do not stack punches: while a tween moves the model, a new one is skipped.
  if (!model || world().Get<engine::TweenManager>().IsTweening(model)) return;
  engine::TweenPunchPosition(model, {-0.1f, 0, 0}, 0.3f, 5, 0.1f);
}

void Enemy::PlayEffectAtAnchor(const std::string& path) {
  engine::GameObject* anchor = _effectPosObj.get();
  engine::Instantiate(world(), path, anchor ? anchor->transform() : transform());
}

// The stars hang under the HUD panel, not under the enemy, so they have to be removed by hand
// before the enemy goes.
void Enemy::DestroyStars() {
  if (engine::GameObject* stars = _injureEffGo.get()) world().Destroy(stars);
  _injureEffGo = nullptr;
}

void Enemy::DestroyChargeTip() {
  if (HUDPanel* up = HUDPanelUp.get()) up->DestroyChargeTip();
}

void Enemy::OnPlayerDie() {
  curSkillTem = nullptr;
  _updateAI = false;
}

void Enemy::CreateDropPanel() {
  engine::GameObject* canvas = world().Find("Canvas");
  if (!canvas) return;
  // Without an effect anchor the panel is tied to the enemy itself.
  const engine::Handle<engine::GameObject> anchor(_effectPosObj ? _effectPosObj.get() : gameObject());
  _DropPanel = PanelManager::Create<DropPanel>(DropPanel::kPath, canvas->transform(),
                                               [&](DropPanel* made) { made->Tager = anchor; });
}

// The id of the key this enemy still has to drop, or an empty string. Only 2 to 5 name a key, so 3
// gives "03", and a key the level already records as dropped is not given again.
std::string Enemy::GetDropDoorKeyId() const {
  if (dropDoorKeyId < 2 || dropDoorKeyId > 5) return "";
  const std::string id = "0" + std::to_string(dropDoorKeyId);
  const LevelData* level = RecordUtil::levelData();
  return level && level->HasDropedDoorKey(id) ? "" : id;
}

void Enemy::PlayAnim(const std::string& animName) {
  if (EnemyAnimControl* relay = _enemyAnimControl.get()) relay->Play(animName);
}

float Enemy::GetAnimClipTime(const std::string& clipName) const {
  const EnemyAnimControl* relay = _enemyAnimControl.get();
  // 0 stands for no animation control, and CheckCounter swaps it for its fallback.
  return relay ? relay->GetClipTime(clipName) : 0;
}

void Enemy::HideKeyOwnerEffect() {
  if (engine::GameObject* effect = _keyOwnerEffectGo.get()) world().Destroy(effect);
  _keyOwnerEffectGo = nullptr;
}

void Enemy::EnemyDead() {
  engine::World& w = world();
  w.log().Info("EnemyDead");
  // A second call stops here, so the death, its messages and its loot happen once.
  if (isDead) return;
  engine::PrefStore& prefs = w.prefs();
  if (enemyTem && enemyTem->level > kTutorialEnemyLevel && prefs.GetInt("hasFinishCounterLevel", 0) == 0) {
    if (GameApplication* app = GameApplication::Instance()) app->ForwardAnalyticsCustom("Guide04");
    prefs.SetInt("hasFinishCounterLevel", 1);
  }
  DestroyStars();
  DestroyChargeTip();
  // Must come before the delayed steps scheduled further down, which it would otherwise cancel. It
  // also drops a guide attack still waiting from OnBeHit.
  CancelAllInvokes();
  StopAllRoutines();
  _updateAI = false;
  isDead = true;
  if (Player* hero = LevelHero()) hero->OnEnemyDie();
  if (LevelManager* manager = LevelManager::Instance()) manager->RemoveZRObjectFromGameLayer(this);
  if (EnemyAnimControl* relay = _enemyAnimControl.get()) relay->SetTrigger("death");

  engine::Transform* camera02 = transform()->Find("camera02");
  engine::Transform* camera03 = transform()->Find("camera03");
  GameApplication* app = GameApplication::Instance();
  // Only an enemy with both cameras gets the cuts; others go on to EnemyDeadLogic after the bullet
  // time, or at once when there is no application object.
  if (!camera02 || !camera03) {
    // The application runs the callback, perhaps after the enemy is gone, so it holds a handle and
    // checks it.
    const engine::Handle<Enemy> self(this);
    if (app)
      app->BulletTime(1, 0.2f, [self] {
        if (self) self->EnemyDeadLogic();
      });
    else
      EnemyDeadLogic();
    return;
  }
  // A boss falls in two cuts, each held at a near-stop of game time.
  if (app) app->StopBulletTime();
  ApplyGameTimeScale(w, 0.01f);
  camera02->gameObject()->SetActive(true);
  SampleSound2D::PlayEffect("DeathSwitch");
  // At a scale of 0.01, 0.011 s of game time takes about 1.1 s of real time.
  Invoke("boss death cut", 0.011f, [this, camera03 = engine::Handle<engine::Transform>(camera03)] {
    if (camera03) camera03->gameObject()->SetActive(true);
    SampleSound2D::PlayEffect("DeathSwitch");
    Invoke("boss death end", 0.011f, [this] {
      ApplyGameTimeScale(world(), 1);
      EnemyDeadLogic();
    });
  });
  // Reports the count before this death, so the first one sends 0. This runs right after the first
  // cut is scheduled, not after the scene ends.
  const int deaths = prefs.GetInt("Analysis_enemyDeadTimes", 0);
  if (app) app->ForwardAnalyticsCustom("EnemyDead", "totalDeadTimes", deaths);
  prefs.SetInt("Analysis_enemyDeadTimes", deaths + 1);
}

// Closes the fight and leaves the loot for half a second later. If the hero has fallen too, both
// wait for the callback of the hero's fail animation.
void Enemy::EnemyDeadLogic() {
  LevelManager* manager = LevelManager::Instance();
  Player* hero = LevelHero();
  const auto endFight = [manager] {
    if (CameraManager* camera = CameraManager::Instance()) camera->ChangeMode(CameraMode::Normal);
    if (manager) manager->ChangeBgIndex(RecordUtil::normalBgColorIndex());
    if (FightManager* fights = FightManager::Instance()) fights->OnExitFight();
  };
  if (hero && hero->Hp() <= 0) {
    // Both fell: the hero's defeat first; a revive ends the fight and shows the loot.
    hero->PlayFailAnim([self = engine::Handle<Enemy>(this), endFight] {
      // Done even if the enemy is gone by then; only the loot needs it alive.
      endFight();
      if (self) self->Invoke("end drop", 0.5f, [enemy = self.get()] { enemy->EnemyEndDrop(); });
    });
    return;
  }
  if (hero) hero->ForceEndFight();
  world().log().Info("OnExitFight");
  endFight();
  Invoke("end drop", 0.5f, [this] { EnemyEndDrop(); });
}

void Enemy::EnemyEndDrop() {
  engine::World& w = world();
  LevelManager* manager = LevelManager::Instance();
  // The enemy is gone before its loot has all arrived: the callback holds only what outlives it.
  const auto dropDone = [up = HUDPanelUp, center = HUDPanelCenter, down = HUDPanelDown] {
    if (LevelManager* m = LevelManager::Instance())
      if (Player* hero = m->player.get()) hero->OnEnemyDropDone();
    for (const engine::Handle<HUDPanel>& panel : {up, center, down})
      if (panel) panel->world().Destroy(panel->gameObject());
  };
  // The carried key is part of the loot's roll, so a key alone still completes it.
  DropPanel* drops = _DropPanel.get();
  // With no panel, row or drop table there is nothing to wait for, so dropDone runs at once; the
  // hero is told and the HUD panels are removed either way.
  if (drops && enemyTem && enemyTem->dropTem)
    drops->ShowEnemyDrop(Level(), *enemyTem->dropTem, dropDone, GetDropDoorKeyId());
  else
    dropDone();
  // Skipped while a level-up or an equipment drop is pending.
  if (manager && !manager->hasLevelUpEvent && !manager->hasDropEquipEvent)
    if (Player* hero = manager->player.get()) hero->CheckAround(false);

  SampleSound2D::PlayEffect("monsterDeath");
  const std::string deathPath = std::string(kEffectFolder) + "death/" + (enemyTem ? enemyTem->model : std::string());
  w.log().Info("dieEffPrefabPath:" + deathPath);
  // Placed under the enemy's parent so that it outlives the enemy, then removed after a second.
  if (engine::GameObject* effect = engine::Instantiate(w, deathPath, transform()->parent(), false)) {
    effect->transform()->SetPosition(transform()->position());
    w.Destroy(effect, 1.0f);
  }
  // A rebornTime of 0 or less means the enemy does not come back. Otherwise the level range, fixed
  // level and grid place are copied out, since this object is about to go.
  if (rebornTime > 0 && manager) {
    RebornEnemyInfo info;
    info.x = myData->gridPos.x;
    info.y = myData->gridPos.y;
    info.lastDisappearTime = w.time().time;
    info.rebornTime = rebornTime;
    info.minLevel = minLevel;
    info.maxLevel = maxLevel;
    info.fixLevel = fixLevel;
    info.templateName = itemid;
    manager->AddNeedRebornEnemy(info);
  }
  // Comes last, because the steps above still read the enemy's own fields and position.
  w.Destroy(gameObject());
}
