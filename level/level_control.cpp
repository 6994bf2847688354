/*
 * Starts, times, reloads and ends a level by calling the managers in a fixed order. Start passes
 * the saved map id to LoadLevel, which prepares the managers before the level is loaded and counts
 * the load afterwards; ReloadLevel skips that preparation and closes a running fight or chest
 * first. Most managers are looked up at the moment of use and passed over when absent.
 */
#include "level/level_control.hpp"

#include <string>

#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "data/records/level_data.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/pref_store.hpp"
#include "framework/app/game_application.hpp"
#include "framework/platform/haptics.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/top_panel.hpp"

void LevelControl::Start() {
  world().log().Info("LevelControl Start");
  LoadLevel(RecordUtil::mapId());
}

// Play time goes straight into the saved level record, and only while the level manager has its
// updateLevelTime flag set; with no manager or no record the frame is not counted.
void LevelControl::Update() {
  const LevelManager* manager = LevelManager::Instance();
  LevelData* progress = RecordUtil::levelData();
  if (manager && progress && manager->updateLevelTime) progress->totalUseTime += world().time().deltaTime;
}

void LevelControl::OnDestroy() {
  if (LevelManager* manager = LevelManager::Instance()) manager->StopLevelSteps();
  // The fight manager outlives the scene; what it still has pending belonged to this level.
  if (FightManager* fights = FightManager::Instance()) fights->EndLevel();
}

void LevelControl::LoadLevel(int level) {
  RecordUtil::CheckFirstChargeExtraTimeLimit();
  // The drop pools and skill lists are built by the home screen; a run that starts here
  // builds them now.
  if (GameTempDataManager* pools = GameTempDataManager::Instance()) pools->EnsureTempData();
  LevelManager* manager = LevelManager::Instance();
  // Without a level manager nothing below happens: no camera setup, no top bar change and no load
  // counted.
  if (!manager) return;
  // The level manager, the fight manager and the level camera are all initialised before the level
  // is loaded, and the camera mode is set after it.
  manager->Init();
  if (FightManager* fights = FightManager::Instance()) fights->Init();
  CameraManager* cameras = CameraManager::Instance();
  if (cameras) cameras->InitLevelCamera();
  manager->LoadLevel(level, false, PlayerEnterPosType::Record, true);
  if (cameras) cameras->ChangeMode(CameraMode::Normal);
  if (TopPanel* top = TopPanel::Instance()) {
    top->SetStyle(TopPanelStyle::Map);
    top->SetIsUpdateEnergyRecovery(false);
  }

  // The counter is kept per level, so level 3 uses "Analysis_3_totalLoadTimes". The event carries
  // the number of earlier loads: the first load reports 0 and then stores 1. The count goes up
  // even when there is no application object to send the event, and ReloadLevel does not touch it.
  const std::string key = "Analysis_" + std::to_string(level) + "_totalLoadTimes";
  engine::PrefStore& prefs = world().prefs();
  const int totalLoadTimes = prefs.GetInt(key, 0);
  const PlayerData* hero = RecordUtil::playerData();
  if (GameApplication* app = GameApplication::Instance())
    app->ForwardAnalyticsCustom("LoadLevel", {{"levelId", level},
                                              {"totalLoadTimes", totalLoadTimes},
                                              {"curPlayerLevel", hero ? hero->level : 1}});
  prefs.SetInt(key, totalLoadTimes + 1);
}

void LevelControl::ReloadLevel() {
  if (FightManager* fights = FightManager::Instance()) {
    // Both exits come before the load, while the level they belong to is still the current one.
    fights->OnExitFight();
    fights->OnExitTreasure();
  }
  if (CameraManager* cameras = CameraManager::Instance()) cameras->ChangeMode(CameraMode::Normal);
  if (LevelManager* manager = LevelManager::Instance())
    manager->LoadLevel(manager->currentLevelId, true, PlayerEnterPosType::MapDefault, true);
}

// Checks the hero's surroundings once the camera is back to normal; without a level manager or a
// hero only the camera changes.
void LevelControl::StartGame() {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->ChangeMode(CameraMode::Normal);
  if (LevelManager* manager = LevelManager::Instance())
    if (Player* hero = manager->player.get()) hero->CheckAround(false);
}

// Levels 1 to 3 give a light, medium or heavy tap, and any other number does nothing.
void LevelControl::TestShock(int shockLevel) {
  switch (shockLevel) {
    case 1: TapticImpact(world(), TapticImpactType::Light); break;
    case 2: TapticImpact(world(), TapticImpactType::Medium); break;
    case 3: TapticImpact(world(), TapticImpactType::Heavy); break;
    default: break;
  }
}
