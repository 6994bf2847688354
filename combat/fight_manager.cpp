/*
 * Moves a level into and out of its fights and chest openings. Entering raises a flag, keeps a
 * handle to the opponent or chest and turns the actors; leaving tests the same flag first, so
 * energy is charged once per entry. Init has to bind the fight display and pause button
 * beforehand, because later steps reach them through handles and skip whichever is gone. A boss
 * puts a delayed call between entering and the fight display, which leaving has to cancel.
 */
#include "combat/fight_manager.hpp"

#include <cmath>

#include "combat/enemy.hpp"
#include "combat/level_panel.hpp"
#include "combat/player.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "level/objects/treasure.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/keys_panel.hpp"
#include "ui/level/mini_map_panel.hpp"
#include "ui/level/suspend_panel.hpp"
#include "ui/level/top_panel.hpp"

namespace {

constexpr const char* kBossEntranceInvoke = "boss entrance";
constexpr const char* kLookAgainInvoke = "look again";
constexpr int kGuideStepCheckedInFight = 3;
constexpr int kGuideStepPassedByFight = 5;

// Without a level record the answer is -1, which equals neither guide step tested below, so the
// guide branches are skipped.
int CurGuideState() {
  const LevelData* level = RecordUtil::levelData();
  return level ? level->curGuideState : -1;
}

void SaveLevelUseTime() {
  if (LevelData* level = RecordUtil::levelData()) level->SaveLevelUseTime();
}

void SetTopBarStyle(TopPanelStyle style) {
  if (TopPanel* top = TopPanel::Instance()) top->SetStyle(style);
}

// The camera takes the hero's facing at the moment of the call, so on entering a fight this runs
// after TurnToFace.
void SetFightCameraFor(const Player* hero) {
  if (!hero) return;
  if (CameraManager* cameras = CameraManager::Instance()) cameras->SetWorldFightCameraByDir(hero->curFaceDir);
}

// The cell under an actor's shown model: a big enemy's model stands between its cells.
GridPos ModelCell(const Enemy& enemy) {
  const engine::Transform* model = enemy._modelRootTran ? enemy._modelRootTran.get() : enemy.transform();
  const engine::Vec3 at = model->position();
  // World x and z become grid x and y. Rounding matters because a bare cast truncates: a model at
  // x 3.98 would land in column 3 instead of 4.
  return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.z))};
}

}  // namespace

void FightManager::Init() {
  isInFighting = false;
  isInTreasueOpen = false;
  CancelAllInvokes();
  engine::GameObject* display = QJUtils::FindObject("Canvas", "FightPanel");
  fightPanel = display ? display->GetComponent<FightPanel>() : nullptr;
  // Cleared before the early return, so a scene without the button keeps no handle to the previous
  // one.
  _suspendButton = nullptr;
  engine::GameObject* suspend = QJUtils::FindObject("Canvas", "SuspendBtn");
  if (!suspend) return;
  CustomButton* button = suspend->GetComponent<CustomButton>();
  if (!button) button = suspend->AddComponent<CustomButton>();
  _suspendButton = button;
  button->onClick += [] {
    LevelManager* level = LevelManager::Instance();
    // A tap while the level is already paused is dropped, so a second pause panel is not stacked
    // on the first.
    if (!level || level->isPause) return;
    level->SetLevelPause(true);
    OpenLevelPanel<SuspendPanel>(level->world(), kSuspendPanelPath);
  };
}

// Compares cells by sign only, so distance plays no part. Hero (2,5) and other (4,5) give dx -2
// and dy 0: the hero looks Right, the other Left. Identical cells also end in this row branch,
// with the same result.
std::optional<FightManager::Facing> FightManager::FacingBetween(GridPos heroCell, GridPos otherCell) {
  const int dx = heroCell.x - otherCell.x;
  const int dy = heroCell.y - otherCell.y;
  if (dy == 0) {
    if (dx > 0) return Facing{FaceDir::Left, FaceDir::Right};
    return Facing{FaceDir::Right, FaceDir::Left};
  }
  // Larger y is up: hero (5,7) against (5,6) gives dy 1, so the hero looks Down and the other Up.
  if (dx == 0) {
    if (dy > 0) return Facing{FaceDir::Down, FaceDir::Up};
    return Facing{FaceDir::Up, FaceDir::Down};
  }
  return std::nullopt;
}

void FightManager::TurnToFace(Player& player, GridPos otherCell, Enemy* enemy) {
  const std::optional<Facing> facing = FacingBetween(player.myData->gridPos, otherCell);
  // Cells on a diagonal, such as (1,1) and (2,3), leave both actors facing as they were.
  if (!facing) return;
  player.SetFaceDir(facing->hero);
  if (enemy) enemy->SetFaceDir(facing->other);
}

void FightManager::ShowWalkingWidgets(bool show) {
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  level->SetAllDoorActive(show);
  if (KeysPanel* keys = level->keysPanel.get()) keys->gameObject()->SetActive(show);
  if (MiniMapPanel* map = level->miniMapPanel.get()) map->gameObject()->SetActive(show);
}

void FightManager::OnEnterFight(Player* player, Enemy* enemy) {
  if (isInFighting || !player || !enemy) return;
  isInFighting = true;
  if (CustomButton* pause = _suspendButton.get()) pause->gameObject()->SetActive(true);
  SetTopBarStyle(TopPanelStyle::Fight);
  // Swipes go off here, and OnExitFight does not itself turn them back on.
  player->enableMoveHandle = false;
  player->CreateHUDPanel();
  enemyInFight = enemy;
  enemy->CreateHUDPanel();
  enemy->CreateDropPanel();
  enemy->SetAIEnable(true);
  if (enemy->enemyTem && !enemy->enemyTem->bgmId.empty())
    SampleSound2D::PlayBackground(enemy->enemyTem->bgmId, kFightBgmVolume);

  ShowWalkingWidgets(false);
  if (LevelManager* level = LevelManager::Instance()) level->ChangeBgIndex(RecordUtil::fightBgColorIndex());

  TurnToFace(*player, ModelCell(*enemy), enemy);

  // The child camera alone marks a boss; no table field is consulted. Its absence opens the fight
  // display at once.
  if (engine::Transform* bossCamera = enemy->transform()->Find(kBossCamera)) {
    enemy->PlayAnim(kBossStartState);
    bossCamera->gameObject()->SetActive(true);
    // The delayed call holds a handle, not the raw pointer, because the camera can be destroyed
    // before the entrance clip ends. The hero is likewise looked up again when the call fires.
    const engine::Handle<engine::GameObject> camera(bossCamera->gameObject());
    Invoke(kBossEntranceInvoke, enemy->GetAnimClipTime(kBossStartState), [this, camera] {
      if (engine::GameObject* shown = camera.get()) shown->SetActive(false);
      EnableFightPanel();
      if (LevelManager* level = LevelManager::Instance()) SetFightCameraFor(level->player.get());
    });
  } else {
    EnableFightPanel();
    SetFightCameraFor(player);
  }

  if (CurGuideState() == kGuideStepCheckedInFight)
    if (LevelManager* level = LevelManager::Instance()) level->CheckLevelGuide();
  SaveLevelUseTime();
}

// Runs either directly from OnEnterFight or at the end of a boss's entrance. The tap handler is
// assigned, not added, so running this again cannot make one tap count twice.
void FightManager::EnableFightPanel() {
  FightPanel* panel = fightPanel.get();
  if (!panel) return;
  panel->SetInFightMode(true);
  panel->InitHpLines();
  panel->UpdatePlayerHp(true);
  panel->UpdateEnemyHp(true);
  panel->UpdateEnemyInfo();
  panel->OnAttackClick = [] {
    if (LevelManager* level = LevelManager::Instance())
      if (Player* hero = level->player.get()) hero->OnClickInput();
  };
}

void FightManager::OnExitFight() {
  // A fight ends once, however many of its endings arrive (both falling, then a return home).
  if (!isInFighting) return;
  isInFighting = false;
  // A fight can end during the boss's entrance; left pending, the call would bring the fight
  // display up after the fight was over.
  CancelInvoke(kBossEntranceInvoke);
  LevelManager* level = LevelManager::Instance();
  Enemy* enemy = enemyInFight.get();
  // The level's music restarts only where OnEnterFight replaced it: an enemy with an empty bgmId
  // left the level's track playing.
  if (level && enemy && enemy->enemyTem && !enemy->enemyTem->bgmId.empty()) level->PlayLevelBgm();
  SetTopBarStyle(TopPanelStyle::Map);
  if (FightPanel* panel = fightPanel.get()) {
    // Dropping the handler first means a late tap on the display no longer reaches the hero.
    panel->OnAttackClick = nullptr;
    panel->DestroyHpLines();
    panel->SetInFightMode(false);
    if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::DisableAllSkillSlot);
  }
  if (CustomButton* pause = _suspendButton.get()) pause->gameObject()->SetActive(false);
  ShowWalkingWidgets(true);
  SpendFightEnergy();
  // Ending a fight at this step completes it, whichever way the fight ended; the progress is
  // advanced before it is saved.
  if (CurGuideState() == kGuideStepPassedByFight) {
    if (LevelData* progress = RecordUtil::levelData()) {
      progress->PassLevelGuide();
      progress->SaveLevelGuideState();
    }
    if (GameApplication* app = GameApplication::Instance()) app->ForwardAnalyticsCustom("Guide02");
  }
}

void FightManager::SpendFightEnergy() {
  if (!GameSetting::Instance().isCostEnergy) return;
  const int energy = RecordUtil::energy();
  // An energy of 1 becomes 0; at 0 nothing is written and only the top bar is refreshed.
  if (energy > 0) RecordUtil::SetCurEnergy(energy - 1);
  if (TopPanel* top = TopPanel::Instance()) top->UpdateEnergy();
}

void FightManager::OnEnterTreasure(Player* player, Treasure* box) {
  if (isInTreasueOpen || !player || !box) return;
  isInTreasueOpen = true;
  treasureInFight = box;
  // Only a chest that needs a key takes the fight camera. OnExitTreasure tests the same field
  // before restoring the normal mode, so the two conditions must change together.
  if (box->isNeedKey != 0) SetFightCameraFor(player);
  player->enableMoveHandle = false;
  box->CreateDropPanel();
  // The null enemy means that only the hero turns; the chest keeps its orientation.
  TurnToFace(*player, box->myData->gridPos, nullptr);
  SaveLevelUseTime();
}

void FightManager::OnExitTreasure() {
  // A reload ends no opening that never began: the new level's hero looks around by itself.
  if (!isInTreasueOpen) return;
  // The flag falls at once although the look-around waits half a second: that look-around may
  // itself start the next opening, which a raised flag would refuse.
  isInTreasueOpen = false;
  Invoke(kLookAgainInvoke, kLookAgainDelay, [] {
    // The level and hero are fetched when the call fires, so it does nothing if either has gone by
    // then.
    if (LevelManager* level = LevelManager::Instance())
      if (Player* hero = level->player.get()) hero->CheckAround(false);
  });
  const Treasure* box = treasureInFight.get();
  if (box && box->isNeedKey != 0)
    if (CameraManager* cameras = CameraManager::Instance()) cameras->ChangeMode(CameraMode::Normal);
  SpendFightEnergy();
}
