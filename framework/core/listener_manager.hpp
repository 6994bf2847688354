#pragma once
// The string-keyed event bus: one handler per key, called at once on the caller's stack.
//
// A second Register of a key keeps the first handler and logs "Key:" + key + "已存在!". A
// handler whose owner was destroyed counts as not filed: every operation first drops such
// handlers (with a warning), so a panel that forgot to unregister never gets called after it is
// gone and never blocks its key.
#include <map>
#include <string>

#include "framework/core/event_mgr.hpp"
#include "framework/core/singleton.hpp"

class ListenerManager final : public Singleton<ListenerManager>, public IEventMgr {
 public:
  static constexpr const char* kTypeName = "ListenerManager";

  void Register(const std::string& key, EventMgr eventMgr) override;
  void UnRegister(const std::string& key) override;
  void ClearAll() override;
  bool IsRegisterName(const std::string& key) override;
  bool IsRegisterFunc(const EventMgr& eventMgr) override;
  // Nothing while IsPause is set or when the key has no handler.
  void Trigger(const std::string& key, const EventParams& param = {}) override;

  std::map<std::string, EventMgr> EventListerDict;
  bool IsPause = false;  // nothing in the game sets it

 private:
  void DropOwnerless();
};
