// The two grid layers: filing objects under their cells, and the cell queries.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "level/footprint.hpp"
#include "level/manager/level_manager.hpp"
#include "level/map_item_type.hpp"
#include "level/objects/zr_base_object.hpp"

namespace {

// Cells and objects are linked both ways: a layer maps a cell to its object, and the object's
// areaPosList names its cells, so removal walks that list instead of searching the map.
// FileObjectByKind takes a built object, picks the layer from its itemtype and files it under the
// cells GetObjectCells derives from footprint and yaw. Both layer lookups end in
// GetZRObjectFromDic, where a missing entry and a handle that yields null both read as an empty
// cell.
std::string CellText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string NameOf(const ZRBaseObject& obj) {
  return obj.gameObject() ? obj.gameObject()->name() : obj.myData->Name();
}

// The live transform wins over the record's rotation, which serves only an object without a
// transform.
float YawOf(const ZRBaseObject& obj) {
  return obj.transform() ? obj.transform()->eulerAngles().y : obj.myData->Rotation().y;
}

bool IsGroundKind(int type) {
  return type == static_cast<int>(MapItemType::Ground) || type == static_cast<int>(MapItemType::Road) ||
         type == static_cast<int>(MapItemType::Door);
}

bool IsLayerContainer(int type) {
  return type == static_cast<int>(MapItemType::GroundLayer) || type == static_cast<int>(MapItemType::GameLayer);
}

}  // namespace

void LevelManager::AddZRObjectToGroundLayer(int x, int y, ZRBaseObject* obj) {
  if (!obj) return;
  const GridPos cell{x, y};
  // The first object keeps the cell. The refusal comes before areaPosList grows, so removing the
  // refused object later does not erase the holder's entry.
  if (GetZRObjectFromGroundLayer(x, y)) {
    world().log().Error("set object:" + NameOf(*obj) + " error! the pos:" + CellText(x, y) +
                        " has already set to groundLayer");
    return;
  }
  obj->areaPosList.push_back(cell);
  groundLayerObjDic[cell] = obj;
}

void LevelManager::AddZRObjectToGameLayer(int x, int y, ZRBaseObject* obj) {
  if (!obj) return;
  const GridPos cell{x, y};
  // Filing an object again at a cell it already holds is refused too, which keeps duplicates out
  // of areaPosList.
  if (const ZRBaseObject* there = GetZRObjectFromGameLayer(x, y)) {
    world().log().Error("the obj:" + NameOf(*there) + "at pos:" + CellText(x, y) + " has already set to gameLayer");
    return;
  }
  obj->areaPosList.push_back(cell);
  gameLayerObjDic[cell] = obj;
}

void LevelManager::RemoveZRObjectFromGameLayer(ZRBaseObject* obj) {
  if (!obj) return;
  for (const GridPos cell : obj->areaPosList) {
    gameLayerObjDic.erase(cell);
    // The shown map has one entry per object, under its groupKey, so most of these erasures find
    // nothing for a wide object.
    curActiveGameObjDic.erase(cell);
  }
  obj->areaPosList.clear();
}

void LevelManager::RemoveZRObjectFromGroundLayer(ZRBaseObject* obj) {
  if (!obj) return;
  for (const GridPos cell : obj->areaPosList) {
    groundLayerObjDic.erase(cell);
    curActiveGroundObjDic.erase(cell);
  }
}

ZRBaseObject* LevelManager::GetZRObjectFromGroundLayer(int x, int y) const {
  return GetZRObjectFromDic(x, y, groundLayerObjDic);
}

ZRBaseObject* LevelManager::GetZRObjectFromGameLayer(int x, int y) const {
  return GetZRObjectFromDic(x, y, gameLayerObjDic);
}

ZRBaseObject* LevelManager::GetZRObjectFromDic(int x, int y, const ObjectDic& dic) {
  const auto found = dic.find(GridPos{x, y});
  return found == dic.end() ? nullptr : found->second.get();
}

bool LevelManager::IsGroundLayerType(int type) { return IsGroundKind(type); }

std::vector<GridPos> LevelManager::GetObjectCells(const ZRBaseObject& obj, GridPos key) const {
  const engine::Result<FootprintSize> size = FootprintOf(obj.itemid);
  if (!size) {
    world().log().Error("the object:" + NameOf(obj) + " " + size.error());
    return {};
  }
  // Yaw is ignored for a single cell, so a one-cell object may stand at any angle.
  if (size->width == 1 && size->height == 1) return {key};
  std::vector<GridPos> cells = FootprintCells(key, YawOf(obj), *size);
  if (cells.empty()) {
    for (int i = 0; i < size->width * size->height; ++i)
      world().log().Error("the object:" + NameOf(obj) + " rotation is error!");
  }
  return cells;
}

void LevelManager::FileObjectByKind(ZRBaseObject* obj, GridPos keyCell) {
  if (!obj || IsLayerContainer(obj->itemtype)) return;
  const engine::Result<FootprintSize> size = FootprintOf(obj->itemid);
  // An unknown footprint counts as not one cell; GetObjectCells then logs it and returns no cells,
  // so nothing is filed.
  const bool oneCell = size && size->width == 1 && size->height == 1;
  // SetPlayer files the hero later, once the entry rule has settled its cell.
  if (oneCell && obj->itemtype == static_cast<int>(MapItemType::Player)) return;
  const bool ground = IsGroundKind(obj->itemtype);
  // Each cell is filed on its own: if one of six is taken, the other five still map to this
  // object.
  for (const GridPos cell : GetObjectCells(*obj, keyCell)) {
    if (ground)
      AddZRObjectToGroundLayer(cell.x, cell.y, obj);
    else
      AddZRObjectToGameLayer(cell.x, cell.y, obj);
  }
}

// Only the maps are emptied; the objects and their areaPosList are not touched. The ticket counter
// is not restarted here, so clearing the table does not bring old ticket numbers back.
void LevelManager::ResetGrid() {
  groundLayerObjDic.clear();
  gameLayerObjDic.clear();
  curActiveGroundObjDic.clear();
  curActiveGameObjDic.clear();
  popTickets_.clear();
}
