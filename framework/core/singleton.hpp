#pragma once
// Base of the manager components (CRTP): `T::Instance()` finds the world's one T or makes it.
//
//  - One T already in the scene is taken unchanged (not marked to persist). With two or more in
//    the scene one of them is taken and nothing is created.
//  - Otherwise a new object named "(singleton) " + T::kTypeName gets a T (its Awake runs at
//    once, and may itself reach Instance) and persists across scene loads.
//  - Once a component of type T has been destroyed, Instance yields nullptr for the rest of the
//    world's life. Callers check the result.
//
// The "static" state of each T lives in the active world (`SingletonState<T>`), so worlds made
// one after another each start fresh.
//
// Every live manager's frame step advances all timer services of the world once: with N
// managers alive, each service advances N times a frame. A manager adds its own per-frame work
// in OnManagerUpdate and its own teardown in OnManagerDestroy.
#include <concepts>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "framework/core/timer_list.hpp"

template <class T>
struct SingletonState {
  engine::Handle<T> _instance;
  bool handedOut = false;  // _instance was set once; an empty handle now means it was destroyed
  std::recursive_mutex _lock;  // recursive: a manager's Awake may reach its own Instance
  bool applicationIsQuitting = false;
};

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance();

 protected:
  Singleton() = default;

  void Update() final {
    if (TimerList* timers = world().template TryGet<TimerList>()) timers->AdvanceAll();
    if (alive()) OnManagerUpdate();
  }
  void OnDestroy() final {
    world().template Get<SingletonState<T>>().applicationIsQuitting = true;
    OnManagerDestroy();
  }

  virtual void OnManagerUpdate() {}
  virtual void OnManagerDestroy() {}
};

template <class T>
T* Singleton<T>::Instance() {
  static_assert(std::derived_from<T, Singleton<T>>);
  static_assert(std::convertible_to<decltype(T::kTypeName), const char*>, "a manager declares its kTypeName");
  engine::World* world = engine::World::Active();
  if (!world) return nullptr;
  SingletonState<T>& state = world->Get<SingletonState<T>>();
  if (state.applicationIsQuitting) return nullptr;

  std::lock_guard<std::recursive_mutex> lock(state._lock);
  if (state._instance) return state._instance.get();
  if (state.handedOut) {
    // Destroyed earlier in this frame: its OnDestroy has not run yet, the answer is the same.
    state.applicationIsQuitting = true;
    return nullptr;
  }
  std::vector<T*> found = world->FindObjectsOfType<T>();
  if (!found.empty()) state._instance = found.front();
  if (found.size() < 2 && !state._instance) {
    engine::GameObject* object = world->CreateGameObject("");
    T* made = object->AddComponent<T>();
    if (made) state._instance = made;
    object->SetName(std::string("(singleton) ") + T::kTypeName);
    world->DontDestroyOnLoad(object);
  }
  if (state._instance) state.handedOut = true;
  return state._instance.get();
}
