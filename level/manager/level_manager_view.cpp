// What of the level is shown: the diamond of cells around the hero, revealed and hidden with
// the objects' pop animations in order of distance, and the group operations of the cameras
// and fights.
#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "combat/player.hpp"
#include "data/config/game_setting.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/routine/routine.hpp"
#include "level/footprint.hpp"
#include "level/manager/level_manager.hpp"
#include "level/map_item_type.hpp"
#include "level/objects/door.hpp"
#include "level/objects/zr_base_object.hpp"

namespace {

// Widened before subtracting, so that far apart int coordinates do not overflow. The square is
// enough for ordering: (1, 2) and (4, 6) give 9 + 16 = 25.
long long SquaredDistance(GridPos a, GridPos b) {
  const long long dx = static_cast<long long>(a.x) - b.x;
  const long long dy = static_cast<long long>(a.y) - b.y;
  return dx * dx + dy * dy;
}

// Nearest first (farthest first when `farthestFirst`); equal distances keep their order.
void SortByDistance(std::vector<ZRBaseObject*>& objects, GridPos from, bool farthestFirst = false) {
  // Both directions compare strictly; a comparison that were true for equal distances would break
  // the sort's contract.
  std::stable_sort(objects.begin(), objects.end(), [&](const ZRBaseObject* a, const ZRBaseObject* b) {
    const long long da = SquaredDistance(from, a->myData->gridPos);
    const long long db = SquaredDistance(from, b->myData->gridPos);
    return farthestFirst ? da > db : da < db;
  });
}

// A copy of the live entries, so callers can erase from the dictionary while walking the result.
// Entries whose object is gone are skipped.
std::vector<ZRBaseObject*> Listed(const LevelManager::ObjectDic& dic) {
  std::vector<ZRBaseObject*> objects;
  objects.reserve(dic.size());
  for (const auto& [cell, obj] : dic)
    if (obj) objects.push_back(obj.get());
  return objects;
}

// Looks under the object's own groupKey and compares identity, so another object filed under that
// cell does not count.
bool IsListed(const LevelManager::ObjectDic& dic, const ZRBaseObject& obj) {
  const auto found = dic.find(obj.groupKey);
  return found != dic.end() && found->second.get() == &obj;
}

// The comparisons are strict, so cells in line with the hero are on neither side. Facing Up from
// (3, 3), cell (4, 9) is on the right and (3, 9) is not.
bool OnRightHand(GridPos hero, FaceDir facing, GridPos cell) {
  switch (facing) {
    case FaceDir::Up: return cell.x > hero.x;
    case FaceDir::Right: return cell.y < hero.y;
    case FaceDir::Down: return cell.x < hero.x;
    case FaceDir::Left: return cell.y > hero.y;
  }
  return false;
}

}  // namespace

bool LevelManager::CheckPosIsInRange(int x, int y, int viewRange) const {
  if (!player) return false;
  const GridPos hero = player->myData->gridPos;
  // Steps along the axes are added up, which gives the diamond. From (5, 5) with range 2, cell (6,
  // 6) is 2 away and inside, (7, 6) is 3 away and outside.
  return std::abs(static_cast<long long>(x) - hero.x) + std::abs(static_cast<long long>(y) - hero.y) <= viewRange;
}

// One covered cell in range is enough, so a large object is not hidden while part of it is still
// in view.
bool LevelManager::CheckObjectInRange(const ZRBaseObject& obj, int viewRange) const {
  const std::vector<GridPos> cells = GetObjectCells(obj, obj.groupKey);
  return std::any_of(cells.begin(), cells.end(),
                     [&](GridPos cell) { return CheckPosIsInRange(cell.x, cell.y, viewRange); });
}

// First hides what has left the range, then reveals what has entered it. The two active
// dictionaries record what is shown, and only differences from them are animated. Each list is
// sorted by distance, and its index times the delay makes the wave run outwards from the hero.
void LevelManager::RefreshPlayerAroundObj(int viewRange, bool isAnim) {
  if (!player) {
    world().log().Warning("RefreshPlayerAroundObj: the level has no hero");
    return;
  }
  const GameSetting& setting = GameSetting::Instance();
  const GridPos p = player->myData->gridPos;

  // With the setting off nothing is hidden here, and revealed cells stay visible behind the hero.
  if (setting.isHidePassRoad) {
    const auto hideLeft = [&](ObjectDic& shown, float delay) {
      std::vector<ZRBaseObject*> left;
      for (ZRBaseObject* obj : Listed(shown))
        if (!CheckObjectInRange(*obj, viewRange)) left.push_back(obj);
      // Erased under the groupKey they were listed with, before the pops start; if the hero turns
      // back, the object counts as unlisted and is shown again.
      for (const ZRBaseObject* obj : left) shown.erase(obj->groupKey);
      SortByDistance(left, p);
      for (std::size_t i = 0; i < left.size(); ++i) {
        if (isAnim)
          HideGridObj(left[i], static_cast<float>(i) * delay);
        else
          HideAtOnce(*left[i]);
      }
    };
    hideLeft(curActiveGroundObjDic, setting.groundObjShowDelay);
    hideLeft(curActiveGameObjDic, setting.gameObjShowDelay);
  }

  std::vector<ZRBaseObject*> groundToShow;
  std::vector<ZRBaseObject*> gameToShow;
  const auto list = [](ObjectDic& shown, ZRBaseObject* obj, std::vector<ZRBaseObject*>& toShow) {
    const engine::Vec3 at = obj->transform() ? obj->transform()->position() : obj->myData->Position();
    // The key is renewed from where the object stands now, because IsListed and the later erase
    // both search by it. It has to be set before the object is entered.
    obj->groupKey = KeyCellOf(at);
    toShow.push_back(obj);
    shown[obj->groupKey] = obj;
  };
  // Walks the enclosing square and skips its corners: range 2 visits 25 cells, of which 13 lie in
  // the diamond.
  for (int x = p.x - viewRange; x <= p.x + viewRange; ++x) {
    for (int y = p.y - viewRange; y <= p.y + viewRange; ++y) {
      if (!CheckPosIsInRange(x, y, viewRange)) continue;
      // Since an object is listed as soon as it is met, one that covers several cells is not
      // queued again on its next cell.
      if (ZRBaseObject* ground = GetZRObjectFromGroundLayer(x, y); ground && !IsListed(curActiveGroundObjDic, *ground))
        list(curActiveGroundObjDic, ground, groundToShow);
      ZRBaseObject* standing = GetZRObjectFromGameLayer(x, y);
      if (standing && !IsListed(curActiveGameObjDic, *standing) &&
          standing->itemtype != static_cast<int>(MapItemType::Player))
        list(curActiveGameObjDic, standing, gameToShow);
    }
  }

  SortByDistance(groundToShow, p);
  for (std::size_t i = 0; i < groundToShow.size(); ++i) {
    ZRBaseObject* obj = groundToShow[i];
    // The ground under the hero appears without a pop but still uses up its index: with a delay of
    // 0.05, the next piece starts at 0.05, not at 0.
    if (isAnim && !(obj->myData->gridPos == p))
      ShowGridObj(obj, static_cast<float>(i) * setting.groundObjShowDelay);
    else
      ShowAtOnce(*obj);
  }
  SortByDistance(gameToShow, player->myData->gridPos);
  for (std::size_t i = 0; i < gameToShow.size(); ++i) {
    if (isAnim)
      ShowGridObj(gameToShow[i], static_cast<float>(i) * setting.gameObjShowDelay);
    else
      ShowAtOnce(*gameToShow[i]);
  }
}

void LevelManager::ShowGridObj(ZRBaseObject* obj, float delay) { StartPop(obj, delay, true); }

void LevelManager::HideGridObj(ZRBaseObject* obj, float delay) { StartPop(obj, delay, false); }

int LevelManager::PopKey(const ZRBaseObject& obj) {
  return obj.gameObject() ? obj.gameObject()->instanceId() : 0;
}

// Each new request for an object overwrites its ticket, which cancels a pop that is still waiting
// out its delay.
std::uint64_t LevelManager::TakePopTicket(const ZRBaseObject& obj) { return popTickets_[PopKey(obj)] = ++nextPopTicket_; }

void LevelManager::StartPop(ZRBaseObject* obj, float delay, bool show) {
  if (!obj) return;
  const std::uint64_t ticket = TakePopTicket(*obj);
  const int key = PopKey(*obj);
  // The lambda captures nothing and gets all it needs as parameters, which are copied into the
  // coroutine; captures would be gone after the first wait, because the lambda object ends with
  // this function.
  auto pop = [](LevelManager* self, engine::Handle<ZRBaseObject> target, float seconds, bool in, int id,
                std::uint64_t mine) -> engine::Routine {
    co_await engine::WaitSeconds(seconds);
    // If a show took ticket 7 and a hide then took 8, the show wakes, finds 8 and ends without
    // touching the object. The id is passed in because the target may no longer exist to ask.
    if (!target || self->popTickets_[id] != mine) co_return;
    if (in)
      target->OnShow();
    else
      target->OnHide();
  };
  StartRoutine(pop(this, obj, delay, show, key, ticket));
}

void LevelManager::ShowAtOnce(ZRBaseObject& obj) {
  // Taken even when nothing else is done, so that a delayed hide cannot follow and undo this.
  TakePopTicket(obj);
  if (!obj.gameObject()) return;
  // A pop-out still running would switch the object off again at its end.
  if (obj.IsPopping()) {
    obj.StopAllAction();
    // A pop cut short leaves the object at some size in between, so full size is restored.
    obj.transform()->SetLocalScale({1, 1, 1});
  }
  obj.gameObject()->SetActive(true);
}

void LevelManager::HideAtOnce(ZRBaseObject& obj) {
  TakePopTicket(obj);
  if (!obj.gameObject()) return;
  // Stops a running pop-in before the object is switched off.
  obj.StopAllAction();
  obj.gameObject()->SetActive(false);
}

// Acts only on objects currently listed as shown, and leaves them listed when it hides them.
// Ground and game objects each start their own wave at 0, both with the ground delay.
void LevelManager::SetRightObjectActive(bool isActive, bool isAnim) {
  if (!player) return;
  const GridPos hero = player->myData->gridPos;
  const FaceDir facing = player->curFaceDir;
  const float delay = GameSetting::Instance().groundObjShowDelay;
  for (const ObjectDic* shown : {&curActiveGroundObjDic, &curActiveGameObjDic}) {
    std::vector<ZRBaseObject*> right;
    for (ZRBaseObject* obj : Listed(*shown))
      if (OnRightHand(hero, facing, obj->myData->gridPos)) right.push_back(obj);
    SortByDistance(right, hero);
    for (std::size_t i = 0; i < right.size(); ++i) {
      ZRBaseObject* obj = right[i];
      if (isAnim) {
        StartPop(obj, static_cast<float>(i) * delay, isActive);
        continue;
      }
      TakePopTicket(*obj);
      if (isActive)
        obj->OnShow();
      else
        obj->OnHide();
      // OnShow or OnHide has run by now; its animation is cut off and the end state, full size and
      // the wanted activity, is set directly.
      obj->StopAllAction();
      if (!obj->gameObject()) continue;
      obj->transform()->SetLocalScale({1, 1, 1});
      obj->gameObject()->SetActive(isActive);
    }
  }
}

void LevelManager::SetAllDoorActive(bool isActive) {
  // An exact type match: objects of a class derived from Door are passed over.
  for (ZRBaseObject* obj : Listed(curActiveGroundObjDic))
    if (typeid(*obj) == typeid(Door)) static_cast<Door*>(obj)->SetDoorModelActive(isActive);
}

// Closes the view from the outside inwards. Without a hero, distances are measured from a default
// GridPos.
void LevelManager::HideAllLevelObj(ED_Void allHideCb) {
  const GridPos hero = player ? player->myData->gridPos : GridPos{};
  const GameSetting& setting = GameSetting::Instance();
  std::vector<ZRBaseObject*> ground = Listed(curActiveGroundObjDic);
  SortByDistance(ground, hero, /*farthestFirst=*/true);
  for (std::size_t i = 0; i < ground.size(); ++i) {
    const float delay = static_cast<float>(i) * setting.groundObjShowDelay;
    HideGridObj(ground[i], delay);
    if (i + 1 == ground.size()) {
      // The hero goes together with the last and nearest ground piece: with three pieces and a
      // delay of 0.1, they start at 0, 0.1 and 0.2, and the hero at 0.2.
      if (player) HideGridObj(player.get(), delay);
      if (allHideCb) allHideCb();
    }
  }
  // These delays count from 0 again, so standing objects vanish alongside the ground, not after
  // it.
  std::vector<ZRBaseObject*> standing = Listed(curActiveGameObjDic);
  SortByDistance(standing, hero, /*farthestFirst=*/true);
  for (std::size_t i = 0; i < standing.size(); ++i)
    HideGridObj(standing[i], static_cast<float>(i) * setting.gameObjShowDelay);
}
