/*
 * Keeps one handler per string key in a map and calls it directly from Trigger. Apart from
 * ClearAll and a paused Trigger, the operations first run DropOwnerless, so lookups see only
 * handlers that can still be called.
 */
#include "framework/core/listener_manager.hpp"

#include <utility>

void ListenerManager::DropOwnerless() {
  for (auto it = EventListerDict.begin(); it != EventListerDict.end();) {
    if (it->second.ownerAlive()) {
      ++it;
      continue;
    }
    world().log().Warning("ListenerManager: the handler of " + it->first + " lost its owner, dropped");
    it = EventListerDict.erase(it);
  }
}

void ListenerManager::Register(const std::string& key, EventMgr eventMgr) {
  // Dropping comes before the duplicate check, so a key held by a dead owner can be registered
  // again.
  DropOwnerless();
  if (EventListerDict.count(key) > 0) {
    world().log().Error("Key:" + key + "已存在!");
    return;
  }
  if (!eventMgr) {
    world().log().Error("ListenerManager: an empty handler for " + key + ", refused");
    return;
  }
  EventListerDict.emplace(key, std::move(eventMgr));
}

void ListenerManager::UnRegister(const std::string& key) {
  DropOwnerless();
  auto it = EventListerDict.find(key);
  if (it == EventListerDict.end()) return;
  // The handler may be the caller: it runs on the copy Trigger holds.
  EventListerDict.erase(it);
  world().log().Info("移除事件:" + key);
}

void ListenerManager::ClearAll() { EventListerDict.clear(); }

bool ListenerManager::IsRegisterName(const std::string& key) {
  DropOwnerless();
  if (EventListerDict.count(key) > 0) {
    world().log().Info("事件:" + key + "已注册!");
    return true;
  }
  world().log().Error("事件:" + key + "未注册!");
  return false;
}

bool ListenerManager::IsRegisterFunc(const EventMgr& eventMgr) {
  DropOwnerless();
  for (const auto& [key, filed] : EventListerDict) {
    // Two empty delegates compare equal, so an empty argument is ruled out before the comparison.
    if (eventMgr && filed == eventMgr) {
      world().log().Info("事件已注册!");
      return true;
    }
  }
  world().log().Error("事件未注册!");
  return false;
}

void ListenerManager::Trigger(const std::string& key, const EventParams& param) {
  if (IsPause) return;
  DropOwnerless();
  auto it = EventListerDict.find(key);
  if (it == EventListerDict.end()) return;
  // The handler may erase its own entry through UnRegister or ClearAll, so the call goes through a
  // copy and the iterator is not used afterwards.
  EventMgr handler = it->second;
  handler(param);
}
