#pragma once
// Base of every behaviour attached to a game object.
//
// Hooks, called by the world in a fixed order that is the same in every backend:
//   Awake            inside AddComponent when the object is active, else at its first activation
//   OnEnable         after Awake, and whenever the component becomes active and enabled again
//   Start            once, at the start of the first frame in which the component is active and
//                    enabled, before its first FixedUpdate or Update
//   FixedUpdate      each fixed step (scaled time), before the frame's Updates
//   Update           each frame, in creation order
//   LateUpdate       each frame, after routines, tweens and animators
//   OnDisable        when the component stops being active and enabled, and before OnDestroy
//   OnDestroy        at the end of the frame in which it (or its object) was destroyed,
//                    only for a component that had woken
//   OnApplicationPause(bool), OnApplicationFocus(bool)
// Subclasses override what they need and never call the base hooks: the base FixedUpdate,
// Update and LateUpdate note that the subclass left them out, and the world stops calling them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/message.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
class Routine;

using RoutineId = std::uint64_t;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  World& world() const { return *world_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Read each frame for every behaviour: answered from the component itself, no trip to its object.
  bool isActiveAndEnabled() const { return alive() && enabled_ && ownerActive_; }
  // The object's activeInHierarchy, read the same way.
  bool objectActive() const { return ownerActive_; }

  template <class T>
  T* GetComponent() const;

  // Routines: coroutines owned by this component. They end for good when the component's
  // object is destroyed or switched off. StopAllRoutines is safe from inside one of them.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Named delayed calls on scaled time: schedule, cancel, is-pending.
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();
  bool IsInvoking(std::string_view name) const;

  // A named message handler; GameObject::SendMessage calls every handler of that name.
  void RegisterMessage(std::string name, MessageHandler handler);
  bool HandlesMessage(std::string_view name) const;

  // Counts how often the object went inactive; routines started before a deactivation end.
  std::uint32_t activationEpoch() const { return activationEpoch_; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

 private:
  friend class GameObject;
  friend class World;
  void DeliverMessage(std::string_view name, const MessageArg& arg);

  // The per-frame hooks this component's type leaves to the base (learned on their first call).
  enum IdleHook : std::uint8_t { kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4 };

  GameObject* owner_ = nullptr;
  World* world_ = nullptr;  // the owner's, kept here so a hook reaching its world stays in this object
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool hooked_ = true;         // takes part in the world's frame hooks (false for transforms)
  bool ownerActive_ = false;   // the owner's activeInHierarchy, kept by the world as it changes
  bool finished_ = false;      // its OnDisable/OnDestroy have run
  std::uint8_t idleHooks_ = 0;
  std::uint32_t activationEpoch_ = 0;
  std::vector<std::pair<std::string, MessageHandler>> messageHandlers_;
};

}  // namespace engine
