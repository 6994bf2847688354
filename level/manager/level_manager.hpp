#pragma once
// The level's one manager: it loads a level (reads and checks its file, builds one object per
// record, files them into the two grid layers, places the hero), keeps the objects now shown
// around the hero with their pop-in and pop-out as the hero walks, and runs the level's own
// services: the random-event mark, the respawn queue, lights, backdrop, pause and music.
//
// A level is current from one LoadLevel to the next. Everything the manager schedules for a
// level (the load's steps, the hero's entry, the pop-ins) ends when the next level starts.
//
// The ground layer holds the tiles the hero walks on (ground, roads, doors); the game layer
// what stands on a cell (the hero, enemies, chests, story points). A layer maps a cell to one
// object; an object wider than one cell is filed under every cell it covers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/records/grid_pos.hpp"
#include "engine/core/object.hpp"
#include "framework/app/analytics_parameters.hpp"
#include "framework/core/delegates.hpp"
#include "framework/core/singleton.hpp"
#include "level/file/level_file.hpp"
#include "level/manager/light_mode.hpp"
#include "level/manager/player_enter_pos_type.hpp"
#include "level/manager/reborn_enemy_info.hpp"

namespace engine {
class Light;
class Transform;
}  // namespace engine

class GradientImage;
class KeysPanel;
class LevelGuidePanel;
class LevelManagerLink;
class MiniMapPanel;
class Player;
class Road;
class ZRBaseObject;
struct LevelInfoTemplate;

class LevelManager : public Singleton<LevelManager> {
 public:
  static constexpr const char* kTypeName = "LevelManager";
  // Where the map objects' templates are, by template id.
  static constexpr const char* kMapObjFolder = "Entities/Prefabs/MapObj/";

  using ObjectDic = std::unordered_map<GridPos, engine::Handle<ZRBaseObject>>;

  LevelManager();
  ~LevelManager() override;

  ObjectDic groundLayerObjDic;
  ObjectDic gameLayerObjDic;
  ObjectDic curActiveGroundObjDic;  // shown ground objects, each once, under its groupKey
  ObjectDic curActiveGameObjDic;    // shown game-layer objects, each once, under its groupKey

  bool isLevelLoading = false;
  bool isPause = false;
  bool isInGuide = false;  // a tutorial step holds the hero's input
  bool isSuccess = false;
  std::vector<engine::Handle<engine::Transform>> allTransList;  // every built object, in build order
  std::vector<engine::Handle<ZRBaseObject>> allObject;
  std::vector<RebornEnemyInfo> needRebornEnemyList;
  // Enemy level -> keys of the enemy rows of that level, in table order.
  std::unordered_map<int, std::vector<std::string>> enemyLevelDict;
  GridPos curTransportEnterPos;      // cell of the transport road taken out of a main level
  bool hasTransportEnterPos = false;  // curTransportEnterPos holds a cell ((0, 0) is a cell too)
  int curTransportMainLevelId = -1;   // the main level left through a transport; -1 for none
  engine::Handle<Player> player;
  ED_Void OnLevelLoadCompleted;
  int currentLevelId = -1;
  int width = 0;
  int height = 0;
  const LevelInfoTemplate* curLevelTem = nullptr;  // row of the last loaded level that has one
  bool _isAllTransportEnable = true;
  engine::Handle<engine::Light> _worldLight;
  engine::Handle<engine::Light> _focusLight;
  engine::Handle<GradientImage> _gameBg;
  int _curBgIndex = 0;
  bool hasLevelUpEvent = false;
  bool hasDropEquipEvent = false;
  bool hasReborn = false;
  engine::Handle<Road> lastEventRoad;
  int lastEventRange = -1;
  bool updateLevelTime = false;  // the play clock runs
  engine::Handle<KeysPanel> keysPanel;
  engine::Handle<MiniMapPanel> miniMapPanel;
  engine::Handle<engine::GameObject> _groundObjRoot;
  engine::Handle<engine::GameObject> _gameObjRoot;
  float _beforePauseTimeScale = 1;
  engine::Handle<LevelGuidePanel> guidePanel;
  int lastLevelHp = -1;  // the hero's hit points when it last took a transport

  // Reads a level file by id; the game reads the built files, tests may read their own.
  using LevelReader = std::function<std::optional<LevelFile>(int levelNo)>;
  void SetLevelReader(LevelReader reader) { levelReader_ = std::move(reader); }

  // Loading.
  // Once per scene start: enemy levels, lights, backdrop, key bar and mini-map; registers the
  // level's link for the game helpers.
  void Init();
  // Reads and checks the level first: a level that cannot be read or is broken is refused
  // (false, logged) and the current level stays as it is. Otherwise the previous level is
  // forgotten and the new one is built and shown, behind the loading overlay when needLoading.
  bool LoadLevel(int levelNo, bool needLoading, PlayerEnterPosType playerPosType, bool groundShowAnim);
  void LevelRestart();
  void Reset();
  // Ends what the manager still has waiting for the level in play (the load's and the entry's
  // steps, the pop-ins): the level is being left.
  void StopLevelSteps();
  // Runs `call` after `seconds` of game time unless another level has been loaded by then (or
  // the level's steps were stopped). Calls that outlive the hero's object run here.
  void AfterForThisLevel(float seconds, std::function<void()> call);
  // Builds the level's objects from its checked file; false when a template is missing (the
  // level then stands unplayable, without a hero).
  bool ReloadScene(const LevelFile& level);
  void AddObject(ZRBaseObject* obj);
  void SetPlayer(PlayerEnterPosType posType, bool groundShowAnim);
  void ShowPlayer(bool isGroundAnim);
  void CheckShowFloorTitle(ED_Void checkDoneCb);
  void UnLoadLevel() {}

  // The random-event mark on a free plain road near the hero, in a range that shrinks with
  // each new mark.
  void GenerateOneEventPoint();
  // The range the next mark would use: the level's full range first, then 70 % of the last
  // one, never below 3.
  int NextEventRange() const;

  // Respawn.
  void AddNeedRebornEnemy(const RebornEnemyInfo& info);
  void CheckRebornEnemy();
  bool AddEnemyToLevel(int posX, int posY, const std::string& templateName, int minLevel, int maxLevel,
                       int fixLevel, int rebornTime);

  // Scene state.
  void ChangeLightMode(LightMode mode);
  void SetLevelPause(bool pause);
  void ChangeBgIndex(int index);
  void PlayLevelBgm();
  static bool CheckLevelIsMain(int level);
  bool IsGuideLevel() const;
  // The tutorial: runs the action of the current step (LevelData::curGuideState); the moments
  // of play that a step waits for call it.
  void CheckLevelGuide();
  // A tutorial resumed at its door step with the door already open goes on to the next step.
  void ResumeGuidePastOpenDoor();

  // Layers.
  void AddZRObjectToGroundLayer(int x, int y, ZRBaseObject* obj);
  void AddZRObjectToGameLayer(int x, int y, ZRBaseObject* obj);
  // Clears whatever is filed at each of obj's cells (also another object filed over it), and
  // those cells from the shown game map; obj's cell list ends empty.
  void RemoveZRObjectFromGameLayer(ZRBaseObject* obj);
  void RemoveZRObjectFromGroundLayer(ZRBaseObject* obj);
  ZRBaseObject* GetZRObjectFromGroundLayer(int x, int y) const;
  ZRBaseObject* GetZRObjectFromGameLayer(int x, int y) const;
  static ZRBaseObject* GetZRObjectFromDic(int x, int y, const ObjectDic& dic);
  static bool IsGroundLayerType(int type);
  // Files a built object by its kind: ground tiles, roads and doors into the ground layer;
  // the hero (when one cell) and the two layer containers nowhere; the rest into the game
  // layer; a wider object under every cell of its footprint from its key cell.
  void FileObjectByKind(ZRBaseObject* obj, GridPos keyCell);
  // The cells obj covers from `key`: one for a one-cell template, its footprint otherwise.
  // A yaw off the quarter turns logs "the object:<name> rotation is error!" once per cell.
  std::vector<GridPos> GetObjectCells(const ZRBaseObject& obj, GridPos key) const;

  // View.
  bool CheckPosIsInRange(int x, int y, int viewRange) const;
  bool CheckObjectInRange(const ZRBaseObject& obj, int viewRange) const;
  void RefreshPlayerAroundObj(int viewRange, bool isAnim);
  void ShowGridObj(ZRBaseObject* obj, float delay);
  void HideGridObj(ZRBaseObject* obj, float delay);
  void SetRightObjectActive(bool isActive, bool isAnim);
  void SetAllDoorActive(bool isActive);
  void HideAllLevelObj(ED_Void allHideCb);
  // Empties the layers and the shown maps.
  void ResetGrid();

 protected:
  void OnManagerDestroy() override;

 private:
  // The steps of a load that wait (the overlay, the hero's entry) carry the load's serial and
  // do nothing once a later load has begun.
  bool IsCurrentLoad(std::uint64_t serial) const { return serial == loadSerial_; }
  std::optional<LevelFile> ReadLevel(int levelNo) const;
  void SendEntryAnalytics(int levelNo);
  void SendAnalytics(const std::string& eventName, const AnalyticsParameters& parameters = {});
  // A restored cell is used only where the level has a road (or an opened door) for the hero.
  bool IsStandableCell(GridPos cell) const;
  // Builds one record's object; null when its template is missing.
  ZRBaseObject* BuildRecordObject(const LevelObjectRecord& record);
  engine::Transform* PrepareLevelRoot(const LevelFile& level);
  void SetUpRoadTrigger(Road& road);
  void OnPlayerShown();

  // A newer pop of an object supersedes its pending one: each pop, and each change of
  // visibility made at once, takes a new ticket, and a waiting pop whose ticket is no longer
  // the object's latest does nothing when it wakes.
  static int PopKey(const ZRBaseObject& obj);
  std::uint64_t TakePopTicket(const ZRBaseObject& obj);
  void ShowAtOnce(ZRBaseObject& obj);
  void HideAtOnce(ZRBaseObject& obj);
  void StartPop(ZRBaseObject* obj, float delay, bool show);

  std::unordered_map<int, std::uint64_t> popTickets_;  // by the object's engine instance id
  std::uint64_t nextPopTicket_ = 0;
  std::uint64_t loadSerial_ = 0;
  LevelReader levelReader_;
  std::unique_ptr<LevelManagerLink> link_;
};
