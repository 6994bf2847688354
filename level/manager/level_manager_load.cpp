// Loading a level: the file is read and checked first, then the previous level is forgotten,
// one object is built per record (placeholders rolled into enemies or chests), the objects are
// filed into the layers and the road triggers set up; the hero is placed afterwards
// (level_manager_entry.cpp), behind the loading overlay when one is asked for.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/enemy.hpp"
#include "combat/player.hpp"
#include "data/config/level_info_template.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/template_library.hpp"
#include "framework/io/data_stream.hpp"
#include "framework/ui/loading_panel.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/file/map_data_tools.hpp"
#include "level/footprint.hpp"
#include "level/level_option.hpp"
#include "level/manager/level_load_check.hpp"
#include "level/manager/level_manager.hpp"
#include "level/manager/level_manager_link.hpp"
#include "level/map_item_type.hpp"
#include "level/objects/random_obj.hpp"
#include "level/objects/road.hpp"
#include "level/objects/story_point.hpp"
#include "level/objects/treasure.hpp"
#include "level/split_list.hpp"
#include "level/trigger_param.hpp"

namespace {

constexpr const char* kHomeScene = "HomeScene";

int Code(MapItemType type) { return static_cast<int>(type); }

// Out of the level's tree and gone: detached first, so that clearing the level root does not
// meet it again.
void DestroyOutOfLevel(engine::World& world, engine::GameObject& object) {
  object.transform()->SetParent(nullptr, true);
  object.SetActive(false);
  world.Destroy(&object);
}

// Every template the level can build, the placeholders' enemies and chests included.
std::vector<std::string> TemplatesOf(const LevelFile& level) {
  std::vector<std::string> ids;
  for (const LevelObjectRecord& record : level.objects) {
    // A placeholder's own itemid is left out because it is never instantiated: the roll in
    // BuildRecordObject replaces it with the enemy id or one chest id. The roll comes later, so
    // both outcomes have to be listed here.
    if (const RandomObj* placeholder = record.As<RandomObj>()) {
      ids.push_back(placeholder->enemyItemId);
      for (std::string& chest : SplitList(placeholder->treasureItemId)) ids.push_back(std::move(chest));
    } else {
      ids.emplace_back(record.itemid);
    }
  }
  return ids;
}

}  // namespace

// A levelReader_, when set, takes the place of the level files. An empty result means the level
// could not be read, and LoadLevel turns that into a fault.
std::optional<LevelFile> LevelManager::ReadLevel(int levelNo) const {
  return levelReader_ ? levelReader_(levelNo) : MapDataTools::LoadLevelFile(levelNo);
}

// Everything up to Reset only reads and checks, so a refused level returns false with the running
// one untouched. True means the load was accepted; with an overlay the objects and the hero are
// left to its handlers, so callers cannot count on a hero being there on return.
bool LevelManager::LoadLevel(int levelNo, bool needLoading, PlayerEnterPosType playerPosType, bool groundShowAnim) {
  world().log().Info("LoadLevel" + std::to_string(levelNo));
  std::optional<LevelFile> file = ReadLevel(levelNo);
  std::optional<std::string> fault = file ? FindLevelLoadFault(*file) : std::optional<std::string>("it cannot be read");
  if (!fault) {
    engine::TemplateLibrary& templates = world().Get<engine::TemplateLibrary>();
    // Templates are loaded before Reset, so a missing one is found while the old level can still
    // be kept. One missing template refuses the whole level, even if it belongs to a placeholder
    // outcome that would not have been rolled.
    for (const std::string& id : TemplatesOf(*file))
      if (!templates.Load(kMapObjFolder + id)) {
        fault = "its template " + id + " is missing";
        break;
      }
  }
  if (fault) {
    // The level in play (if any) stays as it is; without one there is nothing to play here.
    const bool levelStands = currentLevelId >= 0 && player;
    world().log().Error("LoadLevel: level " + std::to_string(levelNo) + " is not playable: " + *fault +
                        (levelStands ? "; level " + std::to_string(currentLevelId) + " stays" : "; back home"));
    if (!levelStands) PanelManager::LoadScene(kHomeScene);
    return false;
  }

  Reset();
  currentLevelId = levelNo;
  isLevelLoading = true;
  // Taken after Reset, which raises loadSerial_ itself through StopLevelSteps; a number taken
  // earlier would already be out of date when build and place compare it.
  const std::uint64_t serial = ++loadSerial_;
  SendEntryAnalytics(levelNo);
  if (const LevelInfoTemplate* row = LevelInfoTemplate::Tem(std::to_string(levelNo))) {
    curLevelTem = row;
    if (GameTempDataManager* pools = GameTempDataManager::Instance()) pools->GenEquipDropList(row);
  }

  // Shared, because the build handler may run after this function has returned and needs the
  // records until then. The optional is moved from here, so nothing below may read it.
  auto level = std::make_shared<LevelFile>(std::move(*file));
  const engine::Handle<LevelManager> self(this);
  // Both steps hold a handle and the serial instead of a bare pointer: if the manager is gone, or
  // another load or StopLevelSteps has raised loadSerial_ in the meantime, the step does nothing.
  auto build = [self, serial, level] {
    if (self && self->IsCurrentLoad(serial)) self->ReloadScene(*level);
  };
  auto place = [self, serial, playerPosType, groundShowAnim] {
    if (self && self->IsCurrentLoad(serial)) self->SetPlayer(playerPosType, groundShowAnim);
  };
  // Without a canvas or a created panel the load falls back to the direct path, where the order
  // matters too: the objects are built first, then the hero is placed among them.
  engine::GameObject* canvas = needLoading ? world().Find("Canvas") : nullptr;
  LoadingPanel* overlay = canvas ? PanelManager::Create<LoadingPanel>(LoadingPanel::kPath, canvas->transform()) : nullptr;
  if (overlay) {
    overlay->AddLoadOutHandler(build);
    overlay->AddLoadCompleteHandler(place);
    overlay->Disappear();
  } else {
    build();
    place();
  }

  // Only levels with a LevelInfoTemplate row are saved as the player's map; other levels are
  // reported as special and leave the saved map as it was.
  if (CheckLevelIsMain(levelNo)) {
    RecordUtil::SaveMapId(levelNo);
  } else {
    SendAnalytics("Analysis_EnterSpecialLevel", {{"levelId", levelNo}});
  }
  updateLevelTime = true;
  PlayLevelBgm();
  return true;
}

// Goes through the full load, so the file is read again and placeholders are rolled anew; a
// restarted level can hold other enemies and chests than before.
void LevelManager::LevelRestart() { LoadLevel(currentLevelId, true, PlayerEnterPosType::MapDefault, true); }

// Clears the per-level state and the lists but leaves currentLevelId alone, which LoadLevel sets
// next. The old map objects stay in the tree until PrepareLevelRoot removes them; the hero is the
// exception and goes here.
void LevelManager::Reset() {
  lastEventRoad = {};
  lastEventRange = -1;
  hasLevelUpEvent = false;
  hasDropEquipEvent = false;
  hasReborn = false;
  isPause = false;
  updateLevelTime = false;
  allObject.clear();
  allTransList.clear();
  ResetGrid();
  needRebornEnemyList.clear();
  StopLevelSteps();
  if (player) DestroyOutOfLevel(world(), *player->gameObject());
  player = {};
}

// Stops what is running and also what is still to come: raising loadSerial_ makes load steps
// waiting in an overlay's handlers out of date.
void LevelManager::StopLevelSteps() {
  StopAllRoutines();
  CancelAllInvokes();
  ++loadSerial_;
}

// Finds or makes the object that carries the LevelOption, fills it from the header and empties it
// for the new objects. A holder that lacks the component is not reused: a new one is created under
// GameScene, or without a parent if there is no such scene object.
engine::Transform* LevelManager::PrepareLevelRoot(const LevelFile& level) {
  engine::GameObject* holder = world().Find("GameScene/LevelOption");
  if (!holder) holder = world().Find("LevelOption");
  LevelOption* option = holder ? holder->GetComponent<LevelOption>() : nullptr;
  if (!option) {
    engine::GameObject* scene = world().Find("GameScene");
    holder = world().CreateGameObject("LevelOption", scene ? scene->transform() : nullptr);
    option = holder->AddComponent<LevelOption>();
  }
  level.header.SetLevelOption(*option);
  MapDataTools::GAME_DATA_VERSION() = level.header.version;
  // The previous level's objects go at once, before the new ones take their places.
  const std::vector<engine::Transform*> old = holder->transform()->children();
  // Walks a copy of the child list, since detaching a child changes the holder's own list.
  for (engine::Transform* child : old) DestroyOutOfLevel(world(), *child->gameObject());
  width = level.header.mapWidth;
  height = level.header.mapHeight;
  return holder->transform();
}

// Turns one record into an initialised object that is not yet parented or filed; ReloadScene does
// both. Null means the template could not be instantiated or is of the wrong class for a
// placeholder, and ends the build of the level.
ZRBaseObject* LevelManager::BuildRecordObject(const LevelObjectRecord& record) {
  int kind = record.itemtype;
  std::string id(record.itemid);
  const RandomObj* placeholder = record.As<RandomObj>();
  std::size_t chestIndex = 0;
  if (placeholder) {
    const float r = world().random().Value();
    // A roll of 0.7 gives the enemy; 0.5 or less gives a chest.
    if (r > 0.5f) {
      kind = Code(MapItemType::EnemySpawn);
      id = placeholder->enemyItemId;
    } else {
      const std::vector<std::string> chests = SplitList(placeholder->treasureItemId);
      // The index is kept because it also selects the drop below: with three chests and index 1,
      // the second chest gets the second entry of dropId. Both lists must therefore run in
      // parallel and hold at least one entry.
      chestIndex = static_cast<std::size_t>(world().random().Range(0, static_cast<int>(chests.size())));
      kind = Code(MapItemType::Treasure);
      id = chests[chestIndex];
    }
  }
  engine::GameObject* object = engine::Instantiate(world(), kMapObjFolder + id, nullptr, false);
  if (!object) {
    world().log().Error(std::to_string(kind) + "/" + id + " is null!");
    return nullptr;
  }
  ZRBaseObject* obj = object->GetComponent<ZRBaseObject>();
  if (!obj) obj = object->AddComponent<ZRBaseObject>();
  // The rolled kind is stored, not the placeholder's, so later checks on itemtype see an enemy
  // spawn or a treasure.
  obj->itemtype = kind;
  obj->itemid = id;

  if (placeholder && kind == Code(MapItemType::EnemySpawn)) {
    auto* enemy = dynamic_cast<Enemy*>(obj);
    if (!enemy) {
      world().log().Error(id + " is not an enemy template");
      return nullptr;
    }
    // Taking over the placeholder's myData and parent keeps its place in the level: ReloadScene
    // files the enemy on the placeholder's cell and under its instanceID, so records naming that
    // id as parent still find it.
    enemy->myData = placeholder->myData;
    enemy->parent = placeholder->parent;
    enemy->minLevel = placeholder->minLevel;
    enemy->maxLevel = placeholder->maxLevel;
    enemy->fixLevel = placeholder->fixLevel;
    enemy->dropDoorKeyId = placeholder->dropDoorKeyId;
  } else if (placeholder) {
    auto* chest = dynamic_cast<Treasure*>(obj);
    if (!chest) {
      world().log().Error(id + " is not a chest template");
      return nullptr;
    }
    chest->myData = placeholder->myData;
    chest->parent = placeholder->parent;
    chest->dropId = SplitList(placeholder->dropId)[chestIndex];
    chest->isNeedKey = placeholder->isNeedKey;
  } else {
    // Only ordinary records are read from their body; a placeholder's body describes the
    // placeholder, so its fields are carried over one by one instead.
    std::vector<std::uint8_t> body(record.body.begin(), record.body.end());
    DataStream reader(body, true);
    obj->Deserialize(reader);
  }
  // Runs last, when the data of either path is in place.
  obj->init();
  return obj;
}

// Builds the records in file order. A parent has to come before its children, because only objects
// already built can be looked up.
bool LevelManager::ReloadScene(const LevelFile& level) {
  world().log().Info("ReloadScene");
  engine::Transform* root = PrepareLevelRoot(level);
  world().log().Info("objcount : " + std::to_string(level.objects.size()));
  std::unordered_map<int, engine::Handle<ZRBaseObject>> built;
  for (const LevelObjectRecord& record : level.objects) {
    ZRBaseObject* obj = BuildRecordObject(record);
    if (!obj) return false;
    engine::GameObject* object = obj->gameObject();
    const auto parentIt = built.find(obj->parent);
    // An unknown parent, or one that has since been destroyed, puts the object directly under the
    // root. If 12 is the parent id and no object 12 has been built yet, the object hangs on the
    // root for good.
    engine::Transform* parentTransform = parentIt != built.end() && parentIt->second ? parentIt->second->transform() : root;
    object->transform()->SetParent(parentTransform, true);
    // The two layer objects stay active, because an inactive parent would keep everything below it
    // hidden whatever the children's own state.
    if (obj->itemtype == Code(MapItemType::GameLayer))
      _gameObjRoot = object;
    else if (obj->itemtype == Code(MapItemType::GroundLayer))
      _groundObjRoot = object;
    else
      object->SetActive(false);  // every map object starts hidden
    built[obj->myData->instanceID] = obj;
    // Filing precedes AddObject, which may take the object out of the game layer again and destroy
    // it.
    FileObjectByKind(obj, KeyCellOf(obj->myData->Position()));
    AddObject(obj);
  }
  isLevelLoading = false;
  return true;
}

// Lists the object and then handles the kinds that need more. Chests and story points already
// dealt with, according to the saved progress, are removed again; without a progress record they
// stay.
void LevelManager::AddObject(ZRBaseObject* obj) {
  if (!obj) return;
  allTransList.emplace_back(obj->transform());
  allObject.emplace_back(obj);
  const auto drop = [&] {
    RemoveZRObjectFromGameLayer(obj);
    DestroyOutOfLevel(world(), *obj->gameObject());
  };
  if (auto* road = dynamic_cast<Road*>(obj)) {
    SetUpRoadTrigger(*road);
  } else if (auto* hero = dynamic_cast<Player*>(obj)) {
    player = hero;
  } else if (dynamic_cast<Treasure*>(obj)) {
    const LevelData* progress = RecordUtil::levelData();
    // IsGuideLevel compares currentLevelId, which LoadLevel has set before the build starts.
    if (IsGuideLevel() && progress && progress->curGuideState > 0) drop();
  } else if (auto* story = dynamic_cast<StoryPoint*>(obj)) {
    const LevelData* progress = RecordUtil::levelData();
    if (progress && progress->CheckStoryPassed(story->storyId)) drop();
  }
}

void LevelManager::SetUpRoadTrigger(Road& road) {
  if (road.triggerName == "checkPoint") {
    road.ShowCheckPointEffect();
  } else if (road.triggerName == "transport" && _isAllTransportEnable) {
    // A transport without a parameter leads to curTransportMainLevelId, with no roll.
    if (road.triggerParam.empty()) {
      road.SetTransportLevel(curTransportMainLevelId);
      return;
    }
    // The pair is a chance in percent and a level number. With 30 and 120, a roll of 12.5 leads to
    // level 120, while a roll of 30 or more sets -1. An unreadable pair also gives -1, as does the
    // road on the stored transport entry cell, whatever the roll.
    const std::optional<std::pair<int, int>> chanceLevel = ParseTriggerPair(road.triggerParam);
    const float roll = world().random().Range(0.0f, 100.0f);
    const bool cameBackHere = hasTransportEnterPos && road.myData->gridPos == curTransportEnterPos;
    if (chanceLevel && roll < static_cast<float>(chanceLevel->first) && !cameBackHere)
      road.SetTransportLevel(chanceLevel->second);
    else
      road.SetTransportLevel(-1);
  } else if (road.triggerName == "passLevel") {
    road.SetTransportLevel(ParseTriggerInt(road.triggerParam).value_or(-1));
  }
}
