#pragma once
// The level's one manager: it keeps the two grid layers of the loaded level, the objects now
// shown around the hero, and the pop-in and pop-out of the objects as the hero walks.
//
// The ground layer holds the tiles the hero walks on (ground, roads, doors); the game layer
// what stands on a cell (the hero, enemies, chests, story points). A layer maps a cell to one
// object; an object wider than one cell is filed under every cell it covers.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "data/records/grid_pos.hpp"
#include "engine/core/object.hpp"
#include "framework/core/delegates.hpp"
#include "framework/core/singleton.hpp"

class Player;
class ZRBaseObject;

class LevelManager : public Singleton<LevelManager> {
 public:
  static constexpr const char* kTypeName = "LevelManager";

  using ObjectDic = std::unordered_map<GridPos, engine::Handle<ZRBaseObject>>;

  ObjectDic groundLayerObjDic;
  ObjectDic gameLayerObjDic;
  ObjectDic curActiveGroundObjDic;  // shown ground objects, each once, under its groupKey
  ObjectDic curActiveGameObjDic;    // shown game-layer objects, each once, under its groupKey

  engine::Handle<Player> player;
  int currentLevelId = -1;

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

 private:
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
};
