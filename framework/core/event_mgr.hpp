#pragma once
// The event bus's handler and interface.
//
// A handler takes the trigger's values as a list of std::any (the game passes nothing, or a few
// ints, strings or object handles) and returns nothing. Handlers are identity delegates
// (framework/core/delegate.hpp): IsRegisterFunc finds a handler by that identity, so a panel
// keeps the EventMgr it registered, or binds a member function, to ask about it later. A
// handler made with an owner (EventMgr(this, ...)) dies with that owner.
#include <any>
#include <string>
#include <vector>

#include "framework/core/delegate.hpp"

using EventParams = std::vector<std::any>;
using EventMgr = Handler<const EventParams&>;

class IEventMgr {
 public:
  virtual ~IEventMgr() = default;
  virtual void Register(const std::string& key, EventMgr eventMgr) = 0;
  virtual void UnRegister(const std::string& key) = 0;
  virtual void ClearAll() = 0;
  virtual bool IsRegisterName(const std::string& key) = 0;
  virtual bool IsRegisterFunc(const EventMgr& eventMgr) = 0;
  virtual void Trigger(const std::string& key, const EventParams& param) = 0;
};
