// The road triggers under the hero: the random event, the backdrop change, the tutorial step,
// the save point, the transport and the level's exit. Each answers whether it took over the
// look-around.
#include <algorithm>
#include <string>

#include "combat/effects/gradient_image.hpp"
#include "combat/player.hpp"
#include "data/config/level_info_template.hpp"
#include "data/records/level_data.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "level/objects/road.hpp"
#include "level/trigger_param.hpp"
#include "ui/level/event_panel.hpp"
#include "ui/level/keys_panel.hpp"
#include "ui/level/level_up_panel.hpp"
#include "ui/level/save_point_panel.hpp"
#include "ui/level/settlement_panel.hpp"
#include "ui/level/top_panel.hpp"

namespace {

// Both effect paths go to engine::Instantiate: the first in Depart, the second in ShowLevelUp.
constexpr const char* kDeliveryEffect = "Entities/Prefabs/effect/Delivery";
constexpr const char* kLevelUpEffect = "Entities/Prefabs/effect/LevelUp";

// Returns null after logging when the scene has no "Canvas" object, so each caller tests the panel
// before hooking callbacks to it.
template <class T>
T* OpenLevelPanel(engine::World& world, const char* path) {
  engine::GameObject* canvas = world.Find("Canvas");
  if (!canvas) {
    world.log().Error(std::string("Player: no Canvas for ") + path);
    return nullptr;
  }
  return PanelManager::Create<T>(path, canvas->transform());
}

std::string CellText(GridPos cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

// Leaves the level and loads `levelNo` in its place.
void LoadNext(LevelManager& level, int levelNo, PlayerEnterPosType entry) {
  level.StopLevelSteps();
  level.LoadLevel(levelNo, true, entry, true);
}

}  // namespace

// The tests run in a fixed order: the distance to the last event road, then the event flag, then
// the trigger name. A cell without a road, or with a name not listed here, answers false and the
// look-around goes on.
bool Player::CheckStandRoadTrigger() {
  LevelManager* level = LevelManager::Instance();
  if (!level) return false;
  const GridPos cell = myData->gridPos;
  if (Road* marked = level->lastEventRoad.get()) {
    const GridPos at = marked->myData->gridPos;
    const int range = level->lastEventRange;
    // The range is a square around the hero, edges included. With range 3 and the marked road at
    // (5, 5), a hero at (8, 5) is still in range because 5 < 8 - 3 is false; at (9, 5) the test 5
    // < 6 holds and another event point is requested.
    if (at.x < cell.x - range || at.y < cell.y - range || at.x > cell.x + range || at.y > cell.y + range)
      level->GenerateOneEventPoint();
  }
  auto* road = dynamic_cast<Road*>(level->GetZRObjectFromGroundLayer(cell.x, cell.y));
  if (!road) return false;
  // The event flag wins over triggerName, so a road that has both runs its event on this visit.
  if (road->isEventTrigger) return RunEventTrigger(*road);
  const std::string& name = road->triggerName;
  if (name == "changeBg") return RunChangeBg(*road);
  if (name == "checkGuide") {
    const LevelData* progress = RecordUtil::levelData();
    // Only guide states 0 and 2 start the check, and the look-around continues either way.
    if (progress && (progress->curGuideState == 0 || progress->curGuideState == 2)) level->CheckLevelGuide();
    return false;
  }
  if (name == "checkPoint") return RunCheckPoint();
  if (name == "transport") return RunTransport(*road);
  if (name == "passLevel") return RunPassLevel(*road);
  return false;
}

bool Player::RunEventTrigger(Road& road) {
  SampleSound2D::PlayEffect("Event");
  // The event is taken off the road before the panel is opened, so it is used up whatever happens
  // to the panel.
  road.RemoveEvent();
  auto* panel = OpenLevelPanel<EventPanel>(world(), EventPanel::kPath);
  if (!panel) return true;
  panel->InitUI();
  // The look-around held back by the true below resumes here, on close. The handle makes the
  // callback do nothing if the hero is gone by then.
  AddCallback(panel->onCloseCallback, [self = engine::Handle<Player>(this)] {
    if (!self) return;
    LevelManager* level = LevelManager::Instance();
    if (!level || !level->hasLevelUpEvent) {
      self->CheckAround(false);
      return;
    }
    // Cleared before the level-up is shown, so one flag gives one level-up; ShowLevelUp then takes
    // over resuming the look-around.
    level->hasLevelUpEvent = false;
    self->ShowLevelUp();
  });
  return true;
}

bool Player::RunChangeBg(const Road& road) {
  LevelManager* level = LevelManager::Instance();
  // The parameter holds the normal backdrop first and the fight backdrop second: "2_5" gives 2 and
  // 5.
  const std::optional<std::pair<int, int>> indexes = ParseTriggerPair(road.triggerParam);
  if (!level || !indexes) {
    world().log().Warning("changeBg at " + CellText(road.myData->gridPos) + ": \"" + road.triggerParam +
                          "\" is not two backdrop numbers joined by _; the backdrop stays");
    return false;
  }
  // A number past the backdrop's presets takes the nearest preset.
  const int presets = level->_gameBg ? static_cast<int>(level->_gameBg->GradientArray.size()) : 0;
  // With 4 presets, 7 becomes 3 and -1 becomes 0. With no presets the upper bound is held at 0,
  // because std::clamp needs a high bound not below the low one.
  const auto clamp = [&](int index) {
    const int kept = std::clamp(index, 0, std::max(presets - 1, 0));
    if (kept != index)
      world().log().Warning("changeBg at " + CellText(road.myData->gridPos) + ": backdrop " + std::to_string(index) +
                            " is not one of the " + std::to_string(presets) + " presets; " + std::to_string(kept) +
                            " is used");
    return kept;
  };
  // Both indexes are stored, but only the normal one is applied at once.
  RecordUtil::normalBgColorIndex() = clamp(indexes->first);
  RecordUtil::fightBgColorIndex() = clamp(indexes->second);
  level->ChangeBgIndex(RecordUtil::normalBgColorIndex());
  return false;
}

bool Player::RunCheckPoint() {
  // The cell and facing are recorded before the menu opens, so they are kept even if it cannot be
  // shown.
  if (PlayerData* saved = RecordUtil::playerData()) {
    saved->lastGridPos = myData->gridPos;
    saved->lastFaceDir = curFaceDir;
    saved->SaveInMapPos();
  }
  auto* menu = OpenLevelPanel<SavePointPanel>(world(), SavePointPanel::kPath);
  if (!menu) return true;
  AddCallback(menu->onCloseCallback, [self = engine::Handle<Player>(this)] {
    if (!self) return;
    if (TopPanel* top = TopPanel::Instance()) top->SetStyle(TopPanelStyle::Map);
    // The trigger is passed over, so the menu does not open again.
    self->Invoke("look again", kSavePointLookDelay, [hero = self.get()] { hero->CheckAround(true); });
  });
  return true;
}

bool Player::RunTransport(const Road& road) {
  const int target = road.transportLevel;
  // Zero or a negative level means the road leads nowhere, and the hero carries on as on plain
  // ground.
  if (target <= 0) return false;
  LevelManager* level = LevelManager::Instance();
  if (!level) return false;
  // Read here because Depart below destroys the hero that holds the hit points.
  level->lastLevelHp = Hp();
  // Only a main level overwrites the remembered way back. Transporting out of any other level
  // leaves the stored cell and level id as they were.
  if (LevelManager::CheckLevelIsMain(level->currentLevelId)) {
    level->curTransportEnterPos = myData->gridPos;
    level->hasTransportEnterPos = true;
    // The id comes from the template's key; currentLevelId stands in when there is no template or
    // its key does not parse as a number.
    level->curTransportMainLevelId =
        level->curLevelTem ? ParseTriggerInt(level->curLevelTem->key).value_or(level->currentLevelId) : level->currentLevelId;
  }
  // The hero is destroyed before the load runs, so the delayed step belongs to the level and
  // captures only the level and the target, never the hero or the road.
  Depart(true);
  level->AfterForThisLevel(kDepartureDelay, [level, target] {
    LoadNext(*level, target,
             LevelManager::CheckLevelIsMain(target) ? PlayerEnterPosType::MainLevelTransport : PlayerEnterPosType::MapDefault);
  });
  return true;
}

bool Player::RunPassLevel(const Road& road) {
  const int target = road.transportLevel;
  LevelManager* level = LevelManager::Instance();
  if (!level) return false;
  // Tested before anything is stopped or reset, so a wrong target leaves the level running and the
  // look-around continues.
  if (!LevelManager::CheckLevelIsMain(target)) {
    world().log().Error("过关点必须跳转主线关卡");
    return false;
  }
  level->StopLevelSteps();
  // The tutorial level skips the settlement panel: the hero departs, the progress record is reset
  // and the next level loads after a delay.
  if (level->IsGuideLevel()) {
    Depart(true);
    if (LevelData* progress = RecordUtil::levelData()) progress->Reset();
    level->AfterForThisLevel(kGuideLeaveDelay, [level, target] { LoadNext(*level, target, PlayerEnterPosType::MapDefault); });
    return true;
  }
  level->updateLevelTime = false;
  if (level->keysPanel) level->keysPanel->RefreshShow();
  SampleSound2D::PlayEffect("clearance");
  auto* settlement = OpenLevelPanel<SettlementPanel>(world(), SettlementPanel::kPath);
  if (!settlement) return true;
  // Hero and manager are held by handle and tested again on click, since either may be gone while
  // the panel is open.
  const engine::Handle<Player> self(this);
  const engine::Handle<LevelManager> manager(level);
  // Next and retry both reset the progress before loading. Next also removes the hero, without the
  // departure sound, and goes to the target; retry restarts the current level.
  AddCallback(settlement->onNextClickCb, [self, manager, target] {
    if (self) self->Depart(false);
    if (LevelData* progress = RecordUtil::levelData()) progress->Reset();
    if (manager) manager->LoadLevel(target, true, PlayerEnterPosType::MapDefault, true);
  });
  AddCallback(settlement->onRetryClickCb, [manager] {
    if (LevelData* progress = RecordUtil::levelData()) progress->Reset();
    if (manager) manager->LevelRestart();
  });
  return true;
}

// Ends with the hero's destruction, so callers must read what they need from it first.
void Player::Depart(bool withSound) {
  if (withSound) SampleSound2D::PlayEffect("Delivery");
  engine::Transform* t = transform();
  // The effect is placed under the hero's parent, not the hero, or it would be destroyed along
  // with it.
  if (engine::GameObject* effect = engine::Instantiate(world(), kDeliveryEffect, t->parent(), false))
    effect->transform()->SetPosition(t->position());
  world().Destroy(gameObject());
}

void Player::ShowLevelUp() {
  engine::Instantiate(world(), kLevelUpEffect, transform(), false);
  auto* panel = OpenLevelPanel<LevelUpPanel>(world(), LevelUpPanel::kPath);
  // Without a panel there is no close to wait for, so the look-around resumes at once.
  if (!panel) {
    CheckAround(false);
    return;
  }
  panel->onLevelUpPanelClose = [self = engine::Handle<Player>(this)] {
    if (self) self->CheckAround(false);
  };
}
