// The hero's entry into a loaded level: where it stands by the entry rule, its arrival, the
// view around it, the floor banner, then control handed to it.
#include <string>

#include "combat/player.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/level_info_template.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "level/map_item_type.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/floor_title.hpp"

namespace {

// SetPlayer settles the hero's cell, files the hero in the game layer there and calls ShowPlayer,
// which starts a chain of waits: the surroundings appear after 0.5 s, the floor banner after
// another 0.5 s, and OnPlayerShown runs from the banner's destroy callback. The ground and game
// layers must be filled before SetPlayer, because the standable check and the event mark both read
// them. The two waits are cancelled with the level's other steps, while the banner's callback is
// not one of those calls and so checks the load serial itself.
constexpr float kShowViewDelay = 0.5f;
constexpr float kFloorTitleDelay = 0.5f;
constexpr const char* kHealEffect = "Entities/Prefabs/effect/HP_body";

}  // namespace

// A one-cell hero is not in the game layer yet when SetPlayer asks, so it cannot block its own
// cell.
bool LevelManager::IsStandableCell(GridPos cell) const {
  const ZRBaseObject* ground = GetZRObjectFromGroundLayer(cell.x, cell.y);
  return ground && ground->itemtype == static_cast<int>(MapItemType::Road) && !GetZRObjectFromGameLayer(cell.x, cell.y);
}

void LevelManager::SetPlayer(PlayerEnterPosType posType, bool groundShowAnim) {
  if (!player) {
    world().log().Error("not set player!");
    return;
  }
  Player& hero = *player;
  hero.SetInLevelPanel();
  switch (posType) {
    case PlayerEnterPosType::MapDefault:
      GenerateOneEventPoint();
      break;
    case PlayerEnterPosType::MainLevelTransport:
      if (hasTransportEnterPos && IsStandableCell(curTransportEnterPos)) hero.MoveToCell(curTransportEnterPos);
      // Forgotten whether or not the cell was used, so a later entry cannot pick up an old
      // transport.
      curTransportEnterPos = {0, 0};
      hasTransportEnterPos = false;
      curTransportMainLevelId = -1;
      break;
    case PlayerEnterPosType::Record: {
      // A saved cell of (0, 0) is the stored form of "none"; a cell the hero cannot stand on
      // here (a save from another level, a changed level) keeps the level's own start.
      const PlayerData* saved = RecordUtil::playerData();
      if (saved) {
        const GridPos cell = saved->lastGridPos;
        if (!(cell == GridPos{0, 0})) {
          if (IsStandableCell(cell))
            hero.MoveToCell(cell);
          else
            world().log().Warning("the saved cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                                  ") is no road of level " + std::to_string(currentLevelId) + "; the hero starts at its own place");
        }
        // The facing is restored even when the saved cell was refused or was (0, 0).
        hero.SetFaceDir(saved->lastFaceDir);
      }
      // Comes after the move, because the mark's range is measured from the hero's cell.
      GenerateOneEventPoint();
      break;
    }
  }
  // Read only after the switch, which may have moved the hero. FileObjectByKind leaves a one-cell
  // hero out, so this is where it enters the layer.
  const GridPos at = hero.myData->gridPos;
  AddZRObjectToGameLayer(at.x, at.y, &hero);
  if (CameraManager* cameras = CameraManager::Instance()) cameras->InitPlayerCamera();
  // The view refresh is still half a second away, so the tile under the hero is switched on now.
  if (groundShowAnim)
    if (ZRBaseObject* ground = GetZRObjectFromGroundLayer(at.x, at.y); ground && ground->gameObject())
      ground->gameObject()->SetActive(true);
  ResumeGuidePastOpenDoor();
  ShowPlayer(groundShowAnim);
}

void LevelManager::AfterForThisLevel(float seconds, std::function<void()> call) {
  // Cancelled with every delayed call of the manager when the next level starts (Reset).
  Invoke("level step", seconds, std::move(call));
}

void LevelManager::ShowPlayer(bool isGroundAnim) {
  if (!player) return;
  player->gameObject()->SetActive(true);
  player->ShowEnterMapAction();
  AfterForThisLevel(kShowViewDelay, [this, isGroundAnim] {
    RefreshPlayerAroundObj(GameSetting::Instance().moveViewRange, isGroundAnim);
    // This wait starts when the first one ends, so the banner comes about 1 s after the hero. The
    // handle covers a manager that is gone, the serial a banner that outlasts its level.
    AfterForThisLevel(kFloorTitleDelay, [this] { CheckShowFloorTitle([self = engine::Handle<LevelManager>(this),
                                                                        serial = loadSerial_] {
      if (self && self->IsCurrentLoad(serial)) self->OnPlayerShown();
    }); });
  });
}

void LevelManager::CheckShowFloorTitle(ED_Void checkDoneCb) {
  // curLevelTem can still be the row of an earlier level, so the main-level test comes first;
  // otherwise a level without a row could show another level's floor.
  const std::string floor = CheckLevelIsMain(currentLevelId) && curLevelTem ? curLevelTem->floor : "???";
  engine::GameObject* canvas = world().Find("Canvas");
  FloorTitle* title = canvas ? PanelManager::Create<FloorTitle>(FloorTitle::kPath, canvas->transform(),
                                                                [&](FloorTitle* made) { made->onDestroyCb = checkDoneCb; })
                             : nullptr;
  if (!title) {
    // Without a banner the hero is not kept waiting.
    if (checkDoneCb) checkDoneCb();
    return;
  }
  title->InitUI(floor);
}

void LevelManager::OnPlayerShown() {
  if (!player) return;
  Player& hero = *player;
  FightPanel* fight = FightPanel::Current(world());
  if (fight) fight->ShowPlayerHp();
  // Plays the healing effect once when the hero arrives with more hit points than it left with: 40
  // stored and 100 now plays it and resets the store to -1, which means nothing stored.
  if (lastLevelHp > 0 && lastLevelHp < hero.Hp()) {
    lastLevelHp = -1;
    SampleSound2D::PlayEffect("Blood");
    engine::Instantiate(world(), kHealEffect, hero.transform(), false);
  }
  if (fight) {
    fight->UpdatePlayerHp(true);
    fight->RefreshPlayerHpLines();
  }
  hero.CheckAround(true);
}
