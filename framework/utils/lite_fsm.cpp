/*
 * Runs the state machine: NextState records a wish and Update carries it out, or updates the
 * current state when none is pending. The machine owns its states through the map, and mCurState
 * merely points into it. States tell their handlers through the OnNotify methods, which all go
 * through Raise.
 */
#include "framework/utils/lite_fsm.hpp"

#include "engine/core/world.hpp"

namespace {
void LogError(const std::string& text) {
  if (engine::World* world = engine::World::Active()) world->log().Error("LiteFSM: " + text);
}
}  // namespace

void LiteFSMState::Raise(const std::vector<Handler>& handlers) {
  // A copy: a handler may add handlers while they run.
  const std::vector<Handler> now = handlers;
  // A handler added during the run waits for the next raise. Empty ones are skipped, since calling
  // an empty std::function throws.
  for (const Handler& handler : now)
    if (handler) handler(*this);
}

void LiteFSMState::OnNotifyUpdate() {
  // Counted before the handlers run, so the first update after entering sees 1.
  ++LoopTimes;
  Raise(OnUpdate);
}

void LiteFSMState::OnNotifyEnter() {
  LoopTimes = 0;
  Raise(OnEnter);
}

void LiteFSMState::OnNotifyExit() { Raise(OnExit); }

LiteFSMState* LiteFSM::Lookup(std::string_view name) const {
  auto it = mStates.find(name);
  return it == mStates.end() ? nullptr : it->second.get();
}

void LiteFSM::NextState(std::string_view value) {
  // The lock refuses new requests only; a move already pending is still made by Update.
  if (StateLocked) return;
  if (mCurState && mCurState->Name == value) {
    mNextState = kNone;
    return;
  }
  mNextState = std::string(value);
  if (value == kNone && mCurState) {
    LiteFSMState* leaving = mCurState;
    // Cleared before the exit handlers run, so they see no current state here, whereas in a move
    // made by Update they still see the old one.
    mCurState = nullptr;
    leaving->OnNotifyExit();
  }
}

void LiteFSM::Update(float deltaTime) {
  if (mNextState != kNone) {
    // The name is resolved only now, so a state may be added after the move to it was asked for.
    LiteFSMState* next = Lookup(mNextState);
    if (!next) {
      LogError("no state \"" + mNextState + "\" to move to; staying in " +
               (mCurState ? "\"" + mCurState->Name + "\"" : std::string("no state")));
      mNextState = kNone;
      return;
    }
    next->LastState = mCurState ? mCurState->Name : kNone;
    next->TickTime = 0;
    if (mCurState) mCurState->OnNotifyExit();
    // Reset between exit and enter: a move to another state asked for by an exit handler is
    // dropped, while one asked for by an enter handler waits for the next Update.
    mNextState = kNone;
    mCurState = next;
    next->OnNotifyEnter();
    return;
  }
  if (mCurState) {
    mCurState->TickTime += deltaTime;
    mCurState->OnNotifyUpdate();
  }
}

void LiteFSM::Clear() {
  // No exit handlers run. The pointer is dropped along with the states it points into; the
  // parameters stay.
  mCurState = nullptr;
  mStates.clear();
}

LiteFSMState* LiteFSM::Add(std::string name, std::unique_ptr<LiteFSMState> state) {
  if (!state) return nullptr;
  if (mStates.contains(name)) {
    LogError("a state \"" + name + "\" exists already; the second is not added");
    return nullptr;
  }
  // Name is set from the map key, because NextState compares against Name while Lookup searches by
  // key.
  state->Name = name;
  state->Performer = this;
  // Taken before the move; the state's address stays valid until Clear or the machine's end.
  LiteFSMState* raw = state.get();
  mStates.emplace(std::move(name), std::move(state));
  return raw;
}

LiteFSMState* LiteFSM::Add(std::string name, LiteFSMState::Handler onEnter, LiteFSMState::Handler onUpdate,
                           LiteFSMState::Handler onExit) {
  auto state = std::make_unique<LiteFSMState>();
  if (onEnter) state->OnEnter.push_back(std::move(onEnter));
  if (onUpdate) state->OnUpdate.push_back(std::move(onUpdate));
  if (onExit) state->OnExit.push_back(std::move(onExit));
  return Add(std::move(name), std::move(state));
}

engine::GameObject* LiteFSM::GetObjectParam(const std::string& name, engine::GameObject* defaultValue) const {
  auto it = mObjectParams.find(name);
  // The default serves only a name never set; an object destroyed since gives null instead.
  return it == mObjectParams.end() ? defaultValue : it->second.get();
}
