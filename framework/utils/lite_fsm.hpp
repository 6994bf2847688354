#pragma once
// A small string-keyed state machine with typed parameter maps. A move is asked for by
// writing NextState and happens at the next Update: the old state exits, the new one enters,
// and the new one gets no update in that step. Writing the current state's name cancels a
// pending move; writing "None" exits the current state at once. A move toward a name never
// added is logged and the machine stays where it was; adding a name twice is refused.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

class LiteFSM;

class LiteFSMState {
 public:
  using Handler = std::function<void(LiteFSMState&)>;

  virtual ~LiteFSMState() = default;

  std::string Name = "None";
  std::string LastState = "None";
  float TickTime = 0;
  int LoopTimes = 0;
  LiteFSM* Performer = nullptr;
  std::vector<Handler> OnUpdate;
  std::vector<Handler> OnEnter;
  std::vector<Handler> OnExit;

  virtual void OnNotifyUpdate();
  virtual void OnNotifyEnter();
  virtual void OnNotifyExit();

 private:
  void Raise(const std::vector<Handler>& handlers);
};

class LiteFSM {
 public:
  static constexpr const char* kNone = "None";

  LiteFSMState* CurState() const { return mCurState; }
  const std::string& NextState() const { return mNextState; }
  void NextState(std::string_view value);
  bool StateLocked = false;

  void Update(float deltaTime);
  void Clear();

  // The state filed under `name`, or null (logged) when the name is taken.
  LiteFSMState* Add(std::string name, std::unique_ptr<LiteFSMState> state);
  LiteFSMState* Add(std::string name, LiteFSMState::Handler onEnter, LiteFSMState::Handler onUpdate,
                    LiteFSMState::Handler onExit);

  int SetIntParam(const std::string& name, int v) { return mIntParams[name] = v; }
  int GetIntParam(const std::string& name, int defaultValue) const { return Find(mIntParams, name, defaultValue); }
  float SetFloatParam(const std::string& name, float v) { return mFloatParams[name] = v; }
  float GetFloatParam(const std::string& name, float defaultValue) const {
    return Find(mFloatParams, name, defaultValue);
  }
  std::int64_t SetLongParam(const std::string& name, std::int64_t v) { return mLongParams[name] = v; }
  std::int64_t GetLongParam(const std::string& name, std::int64_t defaultValue) const {
    return Find(mLongParams, name, defaultValue);
  }
  bool SetBoolParam(const std::string& name, bool v) { return mBoolParams[name] = v; }
  bool GetBoolParam(const std::string& name, bool defaultValue) const { return Find(mBoolParams, name, defaultValue); }
  std::string SetStringParam(const std::string& name, std::string v) { return mStringParams[name] = std::move(v); }
  std::string GetStringParam(const std::string& name, std::string defaultValue) const {
    return Find(mStringParams, name, std::move(defaultValue));
  }
  engine::Vec3 SetVec3Param(const std::string& name, engine::Vec3 v) { return mVec3Params[name] = v; }
  engine::Vec3 GetVec3Param(const std::string& name, engine::Vec3 defaultValue = {}) const {
    return Find(mVec3Params, name, defaultValue);
  }
  // Scene objects are held weakly: one destroyed since reads as none.
  engine::GameObject* SetObjectParam(const std::string& name, engine::GameObject* v) {
    mObjectParams[name] = v;
    return v;
  }
  engine::GameObject* GetObjectParam(const std::string& name, engine::GameObject* defaultValue = nullptr) const;

 private:
  template <class M, class V>
  static V Find(const M& map, const std::string& name, V defaultValue) {
    auto it = map.find(name);
    return it == map.end() ? defaultValue : it->second;
  }
  LiteFSMState* Lookup(std::string_view name) const;

  std::map<std::string, std::unique_ptr<LiteFSMState>, std::less<>> mStates;
  std::map<std::string, int> mIntParams;
  std::map<std::string, float> mFloatParams;
  std::map<std::string, std::int64_t> mLongParams;
  std::map<std::string, bool> mBoolParams;
  std::map<std::string, std::string> mStringParams;
  std::map<std::string, engine::Vec3> mVec3Params;
  std::map<std::string, engine::Handle<engine::GameObject>> mObjectParams;
  LiteFSMState* mCurState = nullptr;
  std::string mNextState = kNone;
};
