// The tutorial of the first level: thirteen steps, each run by CheckLevelGuide when play reaches
// the moment its step waits for. A step shows the overlay with its hint and hands it the
// gestures that end the step; most steps stop the game until the gesture comes. The delays run
// on the level manager in game time, so one started before a pause waits the pause out; they
// end with the level like its other steps.
#include <string>

#include "combat/enemy.hpp"
#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "data/records/level_data.hpp"
#include "data/records/level_guide_state.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "level/objects/door.hpp"
#include "ui/level/level_guide_panel.hpp"

namespace {

using Step = LevelGuideState;

constexpr GridPos kGuideEnemyCell{-2, 5};
constexpr const char* kGuideEnemyTemplate = "1_1_SlimBlue";
constexpr int kGuideEnemyLevel = 1001;  // the tutorial rows of the enemy table
constexpr int kGuideEnemyFixLevel = 1;

LevelData* Progress() { return RecordUtil::levelData(); }

Step CurrentStep() {
  const LevelData* progress = Progress();
  return static_cast<Step>(progress ? progress->curGuideState : -1);
}

void Advance(bool save = false) {
  LevelData* progress = Progress();
  if (!progress) return;
  progress->PassLevelGuide();
  if (save) progress->SaveLevelGuideState();
}

// The enemy of the fight under way; none between fights or once it is gone.
Enemy* FightEnemy() {
  FightManager* fights = FightManager::Instance();
  return fights ? fights->enemyInFight.get() : nullptr;
}

void EnemyAttacks() {
  if (Enemy* enemy = FightEnemy())
    enemy->PlayAttack();
  else if (engine::World* world = engine::World::Active())
    world->log().Warning("CheckLevelGuide: no enemy in the fight to attack");
}

// A step's overlay, made from "UI/Prefabs/<name>" under "Canvas"; it becomes guidePanel.
LevelGuidePanel* OpenGuide(LevelManager& manager, const char* name) {
  engine::GameObject* canvas = manager.world().Find("Canvas");
  if (!canvas) return nullptr;
  LevelGuidePanel* panel =
      PanelManager::Create<LevelGuidePanel>(std::string("UI/Prefabs/") + name, canvas->transform());
  if (panel) manager.guidePanel = panel;
  return panel;
}

}  // namespace

void LevelManager::CheckLevelGuide() {
  const Step step = CurrentStep();
  world().log().Info("CheckLevelGuide curGuideState:" + std::to_string(static_cast<int>(step)));
  Player* hero = player.get();
  const engine::Handle<LevelManager> self(this);
  LevelGuidePanel* panel = guidePanel.get();

  switch (step) {
    case Step::MoveSlide: {
      if (!hero) return;
      hero->enableMoveHandle = false;
      LevelGuidePanel* course = OpenGuide(*this, "Course01");
      if (!course) return;
      const ED_Void walkRight = [self] {
        LevelManager* manager = self.get();
        if (!manager) return;
        if (LevelGuidePanel* shown = manager->guidePanel.get()) shown->DirectDestroy();
        if (Player* walker = manager->player.get()) {
          walker->enableMoveHandle = true;
          walker->MoveOneGrid(FaceDir::Right);
        }
        manager->isInGuide = false;
        Advance(/*save=*/true);
        manager->SendAnalytics("Guide01", {});
      };
      course->onSlideRightCallback = walkRight;
      course->onLongPressCallback = walkRight;
      return;
    }
    case Step::CheckDoor:
      Advance();
      return;
    case Step::ShowMonster: {
      // A hero standing too near the cell refuses the placement: the step waits for the next
      // time the hero reaches the guide road rather than going on to a fight that never comes.
      if (!AddEnemyToLevel(kGuideEnemyCell.x, kGuideEnemyCell.y, kGuideEnemyTemplate, kGuideEnemyLevel,
                           kGuideEnemyLevel, kGuideEnemyFixLevel, 0)) {
        world().log().Warning("CheckLevelGuide: the tutorial enemy could not be placed; the step waits");
        return;
      }
      LevelGuidePanel* course = OpenGuide(*this, "Course02");
      if (!course) return;
      const ED_Void done = [self] {
        LevelManager* manager = self.get();
        if (!manager) return;
        if (LevelGuidePanel* shown = manager->guidePanel.get()) shown->DirectDestroy();
        manager->isInGuide = false;
        Advance();
      };
      course->onClickCallback = done;
      course->onSlideLeftCallback = done;
      return;
    }
    case Step::AttackGuide:
      isInGuide = true;
      Invoke("guide attack", 0.5f, [self] {
        LevelManager* manager = self.get();
        if (!manager) return;
        if (Enemy* enemy = FightEnemy()) enemy->SetAIEnable(false);
        manager->SetLevelPause(true);
        LevelGuidePanel* course = OpenGuide(*manager, "Course03");
        if (!course) return;
        course->onClickCallback = [self] {
          LevelManager* level = self.get();
          if (!level) return;
          level->SetLevelPause(false);
          if (LevelGuidePanel* shown = level->guidePanel.get()) shown->SetDelayRespond();
          if (Player* attacker = level->player.get()) attacker->PlayMainSkill();
        };
      });
      return;
    case Step::HitMonster:
      SetLevelPause(true);
      if (panel) panel->ShowMainAttackGuide();
      return;
    case Step::MonsterAttack: {
      SetLevelPause(true);
      LevelGuidePanel* course = OpenGuide(*this, "Course04");
      if (!course) return;
      course->onClickCallback = [self] {
        LevelManager* manager = self.get();
        if (!manager) return;
        if (LevelGuidePanel* shown = manager->guidePanel.get()) {
          shown->onClickCallback = nullptr;
          shown->PlayAnimator("defence");
        }
        Advance();
        manager->CheckLevelGuide();
      };
      return;
    }
    case Step::DefenceMonster: {
      SetLevelPause(true);
      isInGuide = true;
      if (!panel) return;
      panel->onLongPressCallback = [self] {
        LevelManager* manager = self.get();
        if (!manager) return;
        manager->SetLevelPause(false);
        if (Player* defender = manager->player.get()) defender->playDefenceSkill();
        LevelGuidePanel* shown = manager->guidePanel.get();
        if (shown && !shown->isFirstPress) shown->ShowPressReleaseTips(false);
      };
      panel->onLongPressReleaseCallback = [self] {
        LevelManager* manager = self.get();
        if (!manager || static_cast<int>(CurrentStep()) > static_cast<int>(Step::CounterPerpare)) return;
        manager->SetLevelPause(true);
        if (LevelGuidePanel* shown = manager->guidePanel.get()) shown->ShowPressReleaseTips(true);
      };
      return;
    }
    case Step::DefenceSuccess1:
      if (panel) panel->PlayAnimator("defenceIdle_tips01");
      Advance();
      Invoke("guide attack", 1.5f, [] { EnemyAttacks(); });
      return;
    case Step::DefenceSuccess2:
      Invoke("guide attack", 0.5f, [self] {
        EnemyAttacks();
        Advance();
        if (LevelManager* manager = self.get()) manager->CheckLevelGuide();
      });
      return;
    case Step::CounterPerpare:
      Invoke("guide counter", 1.0f, [self] {
        LevelManager* manager = self.get();
        if (!manager) return;
        if (LevelGuidePanel* shown = manager->guidePanel.get()) shown->PlayAnimator("counterPerpare");
        manager->Invoke("guide counter", 2.0f, [self] {
          LevelManager* level = self.get();
          if (!level) return;
          if (LevelGuidePanel* shown = level->guidePanel.get()) shown->PlayAnimator("CounterattackTips01_In");
          level->Invoke("guide counter", 3.0f, [] {
            EnemyAttacks();
            Advance();
          });
        });
      });
      return;
    case Step::CounterMonster: {
      if (hero) hero->playFightIdle();
      if (!panel) return;
      panel->PlayAnimator("counter");
      SetLevelPause(true);
      panel->onLongPressCallback = nullptr;
      panel->onLongPressReleaseCallback = nullptr;
      const ED_Void counter = [self] {
        LevelManager* manager = self.get();
        if (!manager) return;
        manager->SetLevelPause(false);
        if (Player* counterer = manager->player.get()) counterer->playCounterSkill();
      };
      panel->onSlideUpCallback = counter;
      panel->onLongPressSlideCallback = counter;
      return;
    }
    case Step::OneMonsterKill:
    case Step::Finish:
      return;
  }
}

void LevelManager::ResumeGuidePastOpenDoor() {
  LevelData* progress = Progress();
  if (!IsGuideLevel() || !progress || CurrentStep() != Step::CheckDoor) return;
  bool anyDoor = false;
  for (const engine::Handle<ZRBaseObject>& object : allObject) {
    const auto* door = dynamic_cast<const Door*>(object.get());
    if (!door) continue;
    anyDoor = true;
    if (!door->IsOpen()) return;
  }
  // The door step waits for a closed door to be tried; with the door already open it would
  // wait for ever.
  if (!anyDoor) return;
  world().log().Info("CheckLevelGuide: the tutorial door is open already");
  Advance();
}
