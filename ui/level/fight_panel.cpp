/*
 * Shows the health of the hero and the enemy during a fight and turns presses on the panel into
 * attack, defence, counter and stance moves. UpdatePlayerHp and UpdateEnemyHp store the new
 * fraction and set the number, lines and instant bar, while Update slides the trailing bar towards
 * that fraction. A press runs from OnPress through Update, which detects a long hold, to
 * OnRelease, which picks the move. Hero and enemy are looked up at each use, and without them the
 * step is skipped.
 */
#include "ui/level/fight_panel.hpp"

#include <cmath>
#include <string>

#include "combat/enemy.hpp"
#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/game_setting.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/meta/fight_skill_route_panel.hpp"

namespace {

Player* LevelHero() {
  LevelManager* manager = LevelManager::Instance();
  return manager ? manager->player.get() : nullptr;
}

Enemy* EnemyInFight() {
  FightManager* fights = FightManager::Instance();
  return fights ? fights->enemyInFight.get() : nullptr;
}

template <class T>
T* ComponentAt(engine::Transform* root, const char* path) {
  engine::Transform* found = root->Find(path);
  return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

float ScaleX(const engine::Image* bar) { return bar ? bar->transform()->localScale().x : 0; }

void SetScaleX(engine::Image* bar, float x) {
  if (!bar) return;
  bar->transform()->SetLocalScale({x, 1, 1});
}

float Fraction(const Role& role) {
  // The cast comes before the division, which would otherwise drop the fraction. A maximum of zero
  // counts as an empty bar.
  return role.MaxHp() > 0 ? static_cast<float>(role.Hp()) / static_cast<float>(role.MaxHp()) : 0.0f;
}

// Only the lines strictly inside the filled part show: line k stands at (k + 1) / n of the bar.
void ShowFilledLines(const std::vector<engine::Handle<engine::GameObject>>& lines, float fraction, int lineNum) {
  const int count = static_cast<int>(std::ceil(fraction * static_cast<float>(lineNum)));
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (engine::GameObject* line = lines[k].get()) line->SetActive(static_cast<int>(k) <= count - 2);
}

// A trailing bar follows its instant bar down; one below it (after a heal) jumps up to it.
void Trail(engine::Image* bar, bool& moving, float fraction, float step) {
  if (!moving) return;
  // From 0.8 towards 0.5 the bar loses one step a frame. The step that would pass 0.5 is cut to
  // land exactly on it and ends the movement.
  float x = ScaleX(bar) - step;
  if (x < fraction) {
    x = fraction;
    moving = false;
  }
  SetScaleX(bar, x);
}

}  // namespace

FightHeroMoves FightHeroMoves::OfPlayer() {
  return {[](Player& hero) { hero.playDefenceSkill(); }, [](Player& hero) { hero.playCounterSkill(); },
          [](Player& hero) { hero.playFightIdle(); }};
}

FightPanel* FightPanel::Current(engine::World& world) { return world.FindObjectOfType<FightPanel>(); }

int FightPanel::HpLineCount(int maxHp) {
  const float grid = GameSetting::Instance().oneGridHp;
  if (grid <= 0) return 0;
  // With oneGridHp 100, a maximum of 450 gives 4 lines and a maximum of 80 gives none.
  const float lines = std::floor(static_cast<float>(maxHp) / grid);
  if (!(lines > 0)) return 0;
  // The cap is compared as a float, before the cast, so a huge quotient never reaches int.
  return lines >= kMaxHpLines ? kMaxHpLines : static_cast<int>(lines);
}

void FightPanel::SuperOnAwake() {
  engine::Transform* root = transform();
  UIEvent = gameObject()->GetComponent<::UIEvent>();
  // The component is added when the object lacks one, so the handlers below always have something
  // to attach to. The :: is needed because the member has the same name as its type.
  if (!UIEvent) UIEvent = gameObject()->AddComponent<::UIEvent>();
  UIEvent->onPointerDown += [this](const engine::PointerEventData& e) { OnPress(e); };
  UIEvent->onPointerUp += [this](const engine::PointerEventData& e) { OnRelease(e); };
  UIEvent->onPointerExit += [this](const engine::PointerEventData& e) { OnExit(e); };

  _playerHpTrans = root->Find("player");
  _playerHpOut = ComponentAt<engine::Image>(root, "player/Life_BG/LifeOut");
  _playerHpIn = ComponentAt<engine::Image>(root, "player/Life_BG/LifeIn");
  _playerHPText = ComponentAt<engine::Text>(root, "player/number");
  _playerHpLines = root->Find("player/Life_BG/HpLines");

  _enemyHpTrans = root->Find("monster");
  _enemyHpOut = ComponentAt<engine::Image>(root, "monster/Life_BG/LifeOut");
  _enemyHpIn = ComponentAt<engine::Image>(root, "monster/Life_BG/LifeIn");
  _enemyHpText = ComponentAt<engine::Text>(root, "monster/number");
  _enemyNameText = QJUtils::FindComponent<engine::Text>(gameObject(), "name");
  _enemyLevelText = QJUtils::FindComponent<engine::Text>(gameObject(), "lv");
  _enemyHpLines = root->Find("monster/Life_BG/HpLines");

  if (!_playerHpOut || !_enemyHpOut || !_playerHpLines || !_enemyHpLines)
    world().log().Warning("FightPanel: the fight display lacks some of its bars; those stay blank");

  mAnimator = gameObject()->GetComponent<engine::Animator>();
  // The hero's display stays hidden until ShowPlayerHp.
  if (_playerHpTrans) _playerHpTrans->gameObject()->SetActive(false);

  _skillRoutePanel = QJUtils::FindComponent<FightSkillRoutePanel>(gameObject(), "FightSkillRoutePanel");
  DisableSkillRoutePanel();
}

void FightPanel::SetInFightMode(bool inFight) {
  if (!_inFightMode) {
    EnableSkillRoutePanel();
    if (mAnimator) mAnimator->Play("FightPanel_in");
  } else {
    DisableSkillRoutePanel();
    if (mAnimator) mAnimator->Play("FightPanel_out");
  }
  _inFightMode = inFight;
  // A press held across the change belongs to the other mode.
  ForgetPress();
}

void FightPanel::EnableSkillRoutePanel() {
  FightSkillRoutePanel* route = _skillRoutePanel.get();
  if (!route) return;
  route->gameObject()->SetActive(true);
  route->DisableAllSkillSlot();
  route->RegisterListener();
}

void FightPanel::DisableSkillRoutePanel() {
  FightSkillRoutePanel* route = _skillRoutePanel.get();
  if (!route) return;
  // The reverse of the order in EnableSkillRoutePanel: listening ends before the object is
  // switched off.
  route->UnRegisterListener();
  route->gameObject()->SetActive(false);
}

// Replaces the whole set of lines; a count of zero only clears it. The order in the list matters,
// because ShowFilledLines works out each line's place from its index.
void FightPanel::RebuildLines(std::vector<engine::Handle<engine::GameObject>>& lines, engine::Transform* parent,
                              const engine::Image* bar, int count) {
  for (engine::Handle<engine::GameObject>& line : lines)
    if (engine::GameObject* live = line.get()) world().Destroy(live);
  lines.clear();
  if (!parent || count <= 0) return;
  const float width = bar ? bar->rectTransform()->width() : 0;
  for (int i = 1; i <= count; ++i) {
    // A width of 300 with 3 lines gives 100, 200 and 300. Without a bar the width is 0 and the
    // lines all stand at the start.
    const engine::Vec3 at{width / static_cast<float>(count) * static_cast<float>(i), 0, 0};
    engine::GameObject* line =
        QJUtils::Instantiate(kHpLinePath, parent->gameObject(), at, engine::Quat::identity(), {1, 1, 1});
    if (line) lines.emplace_back(line);
  }
}

void FightPanel::InitHpLines() {
  // With no enemy in the fight the last count stays in use.
  if (Enemy* enemy = EnemyInFight()) _enemyHpLineNum = HpLineCount(enemy->MaxHp());
  RebuildLines(enemyLines_, _enemyHpLines.get(), _enemyHpOut.get(), _enemyHpLineNum);
}

// Clears the lines but leaves _enemyHpLineNum as it was.
void FightPanel::DestroyHpLines() { RebuildLines(enemyLines_, _enemyHpLines.get(), _enemyHpOut.get(), 0); }

void FightPanel::RefreshPlayerHpLines() {
  if (Player* hero = LevelHero()) _playerHpLineNum = HpLineCount(hero->MaxHp());
  RebuildLines(playerLines_, _playerHpLines.get(), _playerHpOut.get(), _playerHpLineNum);
}

void FightPanel::StopPlayerHeal() {
  playerHealNumber_.Kill();
  playerHealBar_.Kill();
}

void FightPanel::UpdatePlayerHp(bool setIn) {
  Player* hero = LevelHero();
  if (!hero) return;
  const float oldPer = _curPlayerHpPer;
  // The old Hp is worked out from the stored fraction and the present maximum: 0.4 of 250 gives
  // 100, even if the maximum was 200 before. A count after a level-up thus starts where the bar
  // stands. Rounding removes the float error.
  const int oldHp = static_cast<int>(std::nearbyint(oldPer * static_cast<float>(hero->MaxHp())));
  // A newer change ends a heal still counting up, so its tweens never write over the new value.
  StopPlayerHeal();
  if (engine::Text* number = _playerHPText.get()) number->text = std::to_string(hero->Hp());
  _curPlayerHpPer = Fraction(*hero);
  ShowFilledLines(playerLines_, _curPlayerHpPer, _playerHpLineNum);

  if (_curPlayerHpPer > oldPer) {
    engine::TweenManager& tweens = world().Get<engine::TweenManager>();
    if (_playerHPText) {
      // The number already shows the final Hp, so it is put back before the tween counts up; the
      // bar below is likewise set to its old length.
      _playerHPText->text = std::to_string(oldHp);
      playerHealNumber_ = tweens.To(
          [oldHp] { return oldHp; },
          [text = _playerHPText](int v) {
            if (text) text->text = std::to_string(v);
          },
          hero->Hp(), kHealSeconds);
      playerHealNumber_.SetTarget(this);
    }
    if (_playerHpOut) {
      SetScaleX(_playerHpOut.get(), oldPer);
      playerHealBar_ = tweens.To(
          [oldPer] { return oldPer; },
          [bar = _playerHpOut](float v) {
            if (bar) SetScaleX(bar.get(), v);
          },
          _curPlayerHpPer, kHealSeconds);
      playerHealBar_.SetTarget(this);
    }
  } else {
    // A loss shows at once; only a gain is counted up.
    SetScaleX(_playerHpOut.get(), _curPlayerHpPer);
  }

  // With setIn the trailing bar moves along at once. Otherwise a drop from 0.8 to 0.5 leaves it at
  // 0.8, and the flag lets Update slide it down.
  if (setIn)
    SetScaleX(_playerHpIn.get(), _curPlayerHpPer);
  else
    _updatePlayerIn = true;
}

void FightPanel::UpdateEnemyHp(bool setIn) {
  Enemy* enemy = EnemyInFight();
  if (!enemy) return;
  if (engine::Text* number = _enemyHpText.get()) number->text = std::to_string(enemy->Hp());
  _curEnemyHpPer = Fraction(*enemy);
  ShowFilledLines(enemyLines_, _curEnemyHpPer, _enemyHpLineNum);
  // Unlike the hero's, the enemy's bar and number jump straight to the new value on a gain too.
  SetScaleX(_enemyHpOut.get(), _curEnemyHpPer);
  if (setIn)
    SetScaleX(_enemyHpIn.get(), _curEnemyHpPer);
  else
    _updateEnemyIn = true;
}

void FightPanel::UpdateEnemyInfo() {
  Enemy* enemy = EnemyInFight();
  if (!enemy) return;
  if (engine::Text* name = _enemyNameText.get()) name->text = enemy->enemyTem ? enemy->enemyTem->name : "";
  if (engine::Text* level = _enemyLevelText.get()) level->text = "lv:" + std::to_string(enemy->Level());
}

void FightPanel::ShowPlayerHp() {
  if (_playerHpTrans) _playerHpTrans->gameObject()->SetActive(true);
}

void FightPanel::Update() {
  const engine::Time& time = world().time();
  // hpInReduceSpd is a share of the bar per second: at 0.5, a slide from 0.8 to 0.5 takes 0.6
  // seconds.
  const float step = hpInReduceSpd * time.deltaTime;
  Trail(_playerHpIn.get(), _updatePlayerIn, _curPlayerHpPer, step);
  Trail(_enemyHpIn.get(), _updateEnemyIn, _curEnemyHpPer, step);

  if (isPressDown && !isLongPressTrigger && time.time - timePressStarted > durationThreshold) {
    // Set even when there is no hero, so the defence is asked for once per press and the release
    // no longer counts as an attack.
    isLongPressTrigger = true;
    Player* hero = LevelHero();
    if (hero && heroMoves.defend) heroMoves.defend(*hero);
  }
}

void FightPanel::OnPress(const engine::PointerEventData& e) {
  if (!_inFightMode) return;
  timePressStarted = world().time().time;
  isPressDown = true;
  isLongPressTrigger = false;
  _pressStartPos = e.position;
  // Marks a press that began in fight mode. Without it, letting go of a press made before the
  // fight would count as an attack.
  pressTaken_ = true;
}

void FightPanel::OnRelease(const engine::PointerEventData& e) {
  // This tests pressTaken_ and not isPressDown, because OnExit clears the latter: a press that
  // slid off the panel still gets its move on release.
  if (!_inFightMode || !pressTaken_) return;
  pressTaken_ = false;
  isPressDown = false;
  // A release before the hold took effect is an attack; a later one ends the defence in a counter
  // or a stance.
  if (!isLongPressTrigger) {
    if (OnAttackClick) OnAttackClick();
    return;
  }
  Player* hero = LevelHero();
  if (!hero) return;
  // Only the vertical distance counts, up or down alike; a sideways slide leads to the stance.
  const bool slid = std::fabs(e.position.y - _pressStartPos.y) > kCounterSlidePixels;
  const std::function<void(Player&)>& move = slid ? heroMoves.counter : heroMoves.stance;
  if (move) move(*hero);
}

void FightPanel::OnExit(const engine::PointerEventData& /*e*/) {
  if (!_inFightMode) return;
  // Stops the wait for a long hold. A defence already begun goes on until the release.
  isPressDown = false;
}

void FightPanel::ForgetPress() {
  pressTaken_ = false;
  isPressDown = false;
  isLongPressTrigger = false;
}
