// The hero's look-around on arriving in a cell, in its fixed order: the road trigger under it,
// its energy, the four neighbours of the game layer, closed doors, then the road onward.
#include <algorithm>
#include <array>

#include "combat/enemy.hpp"
#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "combat/player_anim_control.hpp"
#include "data/config/game_setting.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/face_dir.hpp"
#include "level/manager/level_manager.hpp"
#include "level/objects/door.hpp"
#include "level/objects/story_point.hpp"
#include "level/objects/treasure.hpp"
#include "ui/level/keys_panel.hpp"
#include "ui/level/move_choose_panel.hpp"
#include "ui/level/story_panel.hpp"
#include "ui/level/strength_tips_panel.hpp"

namespace {

// The order decides: ScanGameLayer stops at the first enemy and TryDoors at the first closed door,
// so with closed doors above and to the right the upper one is handled.
constexpr std::array<FaceDir, 4> kLookOrder = {FaceDir::Up, FaceDir::Down, FaceDir::Left, FaceDir::Right};

GridPos Beside(GridPos cell, FaceDir dir) {
  switch (dir) {
    case FaceDir::Up: return {cell.x, cell.y + 1};
    case FaceDir::Down: return {cell.x, cell.y - 1};
    case FaceDir::Left: return {cell.x - 1, cell.y};
    case FaceDir::Right: return {cell.x + 1, cell.y};
  }
  return cell;
}

bool Ignores(const std::vector<MapItemType>& ignoreList, MapItemType kind) {
  return std::find(ignoreList.begin(), ignoreList.end(), kind) != ignoreList.end();
}

bool IsKind(const ZRBaseObject& obj, MapItemType kind) { return obj.itemtype == static_cast<int>(kind); }

// A panel of the level's interface from "UI/Prefabs/" under "Canvas"; null when either is missing.
template <class T>
T* OpenPanel(engine::World& world, const char* path) {
  engine::GameObject* canvas = world.Find("Canvas");
  if (!canvas) {
    world.log().Error(std::string("Player: no Canvas for ") + path);
    return nullptr;
  }
  return PanelManager::Create<T>(path, canvas->transform());
}

}  // namespace

void Player::CheckAround(bool ignoreTrigger) { CheckAround({}, ignoreTrigger); }

// Any step may end the look, and those that have to wait call this again from the start.
// ignoreList leaves out kinds for this one look alone; ignoreTrigger skips the road trigger under
// the hero, which the repeated looks check again.
void Player::CheckAround(const std::vector<MapItemType>& ignoreList, bool ignoreTrigger) {
  if (!gameObject()) return;
  world().log().Info(std::string("Player CheckAround ignoreTrigger:") + (ignoreTrigger ? "true" : "false"));
  if (!ignoreTrigger && CheckStandRoadTrigger()) return;
  if (RecordUtil::energy() < 1) {
    // Nothing goes on until energy has been received.
    if (auto* offer = OpenPanel<StrengthTipsPanel>(world(), StrengthTipsPanel::kPath))
      AddCallback(offer->onReceiveCallback, [self = engine::Handle<Player>(this)] {
        if (self) self->CheckAround(false);
      });
    return;
  }
  ReadNeighbours();
  // Needs the maps ReadNeighbours has just filled. Doors are tried only when nothing on the game
  // layer holds the hero; in both cases the road onward is not taken in this look.
  if (ScanGameLayer(ignoreList) || TryDoors(ignoreList)) {
    SetBaseMoveSpd();
    return;
  }
  GoOnAlongTheRoad();
}

void Player::ReadNeighbours() {
  // Emptied first, since a side without an object writes no entry and would keep the neighbour of
  // the previous cell.
  _groundObjDict.clear();
  _gameObjDict.clear();
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  const GridPos cell = myData->gridPos;
  for (FaceDir dir : kLookOrder) {
    const GridPos next = Beside(cell, dir);
    if (ZRBaseObject* ground = level->GetZRObjectFromGroundLayer(next.x, next.y)) _groundObjDict[dir] = ground;
    if (ZRBaseObject* standing = level->GetZRObjectFromGameLayer(next.x, next.y)) _gameObjDict[dir] = standing;
  }
}

bool Player::ScanGameLayer(const std::vector<MapItemType>& ignoreList) {
  // The last neighbour met decides whether the hero is held here.
  bool held = false;
  const engine::Handle<Player> self(this);
  for (FaceDir dir : kLookOrder) {
    const auto found = _gameObjDict.find(dir);
    ZRBaseObject* obj = found != _gameObjDict.end() ? found->second.get() : nullptr;
    // An empty side leaves held as it is: a story above with nothing else around still holds the
    // hero.
    if (!obj) continue;
    if (auto* enemy = dynamic_cast<Enemy*>(obj); enemy && IsKind(*obj, MapItemType::EnemySpawn)) {
      if (PlayerAnimControl* relay = animControl()) relay->SetTrigger("readyFight");
      if (FightManager* fights = FightManager::Instance()) fights->OnEnterFight(this, enemy);
      // A started fight ends the look-around: the hero must not walk off while it runs.
      return true;
    }
    if (auto* box = dynamic_cast<Treasure*>(obj); box && IsKind(*obj, MapItemType::Treasure)) {
      if (Ignores(ignoreList, MapItemType::Treasure)) {
        held = false;
        continue;
      }
      if (box->isOpen) return false;
      if (box->CheckCanOpen()) {
        if (FightManager* fights = FightManager::Instance()) fights->OnEnterTreasure(this, box);
        // The chest may vanish during the delay, so it is kept by a handle and tested. The key is
        // spent before the panel is refreshed, so that the panel can show the new count.
        Invoke("open treasure", kTreasureOpenDelay, [this, chest = engine::Handle<Treasure>(box)] {
          if (!chest) return;
          // Only a chest that needs a key spends one.
          if (chest->isNeedKey != 0)
            if (LevelData* progress = RecordUtil::levelData()) progress->CostTreasureKey();
          if (LevelManager* level = LevelManager::Instance(); level && level->keysPanel) level->keysPanel->RefreshShow();
          chest->Open();
        });
      } else {
        // A chest that cannot be opened is left out of the next look; with it still in, the hero
        // would stand here and try again without end.
        Invoke("look again", kRetryDelay, [this] { CheckAround({MapItemType::Treasure}, false); });
      }
      held = true;
      continue;
    }
    if (auto* story = dynamic_cast<StoryPoint*>(obj); story && IsKind(*obj, MapItemType::Story)) {
      SampleSound2D::PlayEffect("Story_open");
      // Copied, because the object is destroyed below while the panel and its callback still need
      // the id.
      const std::string storyId = story->storyId;
      // Taken off the layer first, so that the look after the panel closes does not meet the same
      // story again.
      if (LevelManager* level = LevelManager::Instance()) level->RemoveZRObjectFromGameLayer(story);
      world().Destroy(story->gameObject());
      if (auto* panel = OpenPanel<StoryPanel>(world(), StoryPanel::kPath)) {
        panel->InitUI(storyId);
        // The story is recorded as passed even if the hero is gone by then; only the new look
        // needs the hero.
        AddCallback(panel->onCloseCallback, [self, storyId] {
          if (LevelData* progress = RecordUtil::levelData()) progress->AddPassStory(storyId);
          if (self) self->CheckAround(false);
        });
      }
      held = true;
      continue;
    }
    held = false;
  }
  return held;
}

// Deals with the first door not recorded as open and holds the hero there. Without level data no
// door counts as open.
bool Player::TryDoors(const std::vector<MapItemType>& ignoreList) {
  if (Ignores(ignoreList, MapItemType::Door)) return false;
  const LevelData* progress = RecordUtil::levelData();
  for (FaceDir dir : kLookOrder) {
    const auto found = _groundObjDict.find(dir);
    auto* door = found != _groundObjDict.end() ? dynamic_cast<Door*>(found->second.get()) : nullptr;
    if (!door || !IsKind(*door, MapItemType::Door)) continue;
    if (progress && progress->CheckDoorIsOpen(door->getDoorId())) continue;
    CheckDoorCanPass(door);
    return true;
  }
  return false;
}

void Player::CheckDoorCanPass(Door* door) {
  if (!door) return;
  if (door->CheckCanOpen()) {
    if (LevelManager* level = LevelManager::Instance(); level && level->keysPanel) level->keysPanel->RefreshShow();
    Invoke("look again", kRetryDelay, [this] { CheckAround(false); });
  } else {
    // Doors are left out of the next look, so a hero beside a locked one goes on by another road
    // or turns back instead of asking the same door again.
    Invoke("look again", kRetryDelay, [this] { CheckAround({MapItemType::Door}, false); });
  }
  const LevelData* progress = RecordUtil::levelData();
  if (progress && progress->curGuideState == 1)
    if (LevelManager* level = LevelManager::Instance()) level->CheckLevelGuide();
}

void Player::GoOnAlongTheRoad() {
  LevelManager* level = LevelManager::Instance();
  if (level) {
    level->RefreshPlayerAroundObj(GameSetting::Instance().moveViewRange, true);
    level->CheckRebornEnemy();
  }
  // May be empty; no direction equals an empty optional, so in that case all four sides are tested
  // as roads.
  const std::optional<FaceDir> back = OppositeFaceDir(curFaceDir);
  std::vector<FaceDir> roads;
  for (FaceDir dir : kLookOrder)
    if (dir != back && CheckDirCanMove(dir)) roads.push_back(dir);
  // The way back is not counted: walking right, with roads left and up, the hero turns up unasked;
  // with roads up and right it has to choose.
  if (roads.size() == 1) {
    MoveOneGrid(roads.front());
    return;
  }
  if (roads.empty()) {
    // A dead end: back the way it came, when that is a road; otherwise it waits for a swipe.
    if (back && CheckDirCanMove(*back)) {
      MoveOneGrid(*back);
    } else {
      enableMoveHandle = true;
      SetBaseMoveSpd();
    }
    return;
  }
  // With two or more roads the hero waits. Moves by hand are enabled before the chooser is looked
  // up, so they work even without that panel.
  enableMoveHandle = true;
  if (MoveChoosePanel* chooser = _moveChoosePanel.get()) {
    chooser->Show();
    chooser->InitPanel(roads);
  }
  SetBaseMoveSpd();
}
