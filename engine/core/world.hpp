#pragma once
// One world: the scene objects, the frame loop and the clock, the engine's subsystems and the
// per-world state of the game. A test can make one, run it and throw it away; two worlds can
// live one after the other in a process.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/frame_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/services.hpp"
#include "engine/prefs/pref_store.hpp"

namespace engine {

class World {
 public:
  // A headless world: deterministic test services and a manual clock of 1/60 s.
  World();
  World(Services services, std::unique_ptr<FrameClock> clock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world most recently made and not yet destroyed: the way static game code reaches it.
  static World* Active();

  // ---- objects
  // A new active object under `parent` (a root when null), with a Transform or a subclass.
  template <class TransformT = Transform>
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr) {
    return Place(new GameObject(*this, std::move(name), std::make_unique<TransformT>()), parent);
  }
  // Marks an object (with its subtree) or a component dead at once; frees it at the frame end.
  void Destroy(Object* target);
  void Destroy(Object* target, float delaySeconds);  // scaled time
  // Runs the OnDisable and OnDestroy hooks at once and takes the object out of the scene
  // (handles read empty, lookups miss it). Its memory goes when the outermost dispatch ends,
  // so a hook or handler may destroy anything, itself included, while the engine walks on.
  void DestroyImmediate(Object* target);
  void DontDestroyOnLoad(GameObject* object);
  const std::vector<Transform*>& roots() const { return roots_; }

  // An active object by name, or by a slash path whose first name may be any active object
  // ("Canvas/CutScreen"; a leading "/" asks for a root).
  GameObject* Find(std::string_view nameOrPath) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : behaviours_)
      if (c->alive() && (includeInactive || c->gameObject()->activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : behaviours_)
      if (c->alive() && (includeInactive || c->gameObject()->activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }

  // ---- time
  const Time& time() const { return time_; }
  void SetTimeScale(float scale);
  void SetFixedDeltaTime(float seconds);  // floored at kMinFixedDeltaTime
  void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
  FrameClock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<FrameClock> clock) { clock_ = std::move(clock); }

  // ---- frames
  void Frame();                   // one frame of the clock's delta
  void Frame(double realDelta);   // one frame of the given real seconds
  void RunFrames(int count);

  // ---- application events from the host
  void ApplicationPause(bool paused);
  void ApplicationFocus(bool focused);
  // The host ends its loop after this frame; the preferences commit at once.
  void RequestQuit();
  bool quitRequested() const { return quitRequested_; }

  // ---- scenes (loading itself is the scene system's)
  const std::string& activeSceneName() const { return activeSceneName_; }
  void SetActiveSceneName(std::string name) { activeSceneName_ = std::move(name); }
  // Destroys at once every root that does not persist, with their OnDisable and OnDestroy.
  void DestroySceneObjects();

  // ---- subsystems and per-world state: the world's one T, made on first use
  // (from World& when T takes one) and destroyed with the world, after its objects.
  template <class T>
  T& Get() {
    if (T* found = TryGet<T>()) return *found;
    std::unique_ptr<Slot> slot;
    if constexpr (std::is_constructible_v<T, World&>)
      slot = std::make_unique<SlotOf<T>>(*this);
    else
      slot = std::make_unique<SlotOf<T>>();
    T& ref = static_cast<SlotOf<T>*>(slot.get())->value;
    slotIndex_[typeid(T)] = slot.get();
    slots_.push_back(std::move(slot));
    return ref;
  }
  template <class T>
  T* TryGet() const {
    auto it = slotIndex_.find(typeid(T));
    return it == slotIndex_.end() ? nullptr : &static_cast<SlotOf<T>*>(it->second)->value;
  }
  // A system runs in its phase at its place in SystemOrder, whenever it was made.
  void Subscribe(FramePhase phase, FrameSystem* system, SystemOrder order);
  void Unsubscribe(FrameSystem* system);

  // Held while the engine runs hooks or handlers (a frame, a message, an activation...).
  // Objects destroyed at once meanwhile are freed when the outermost one ends.
  class Dispatch {
   public:
    explicit Dispatch(World& world) : world_(world) { ++world_.dispatchDepth_; }
    ~Dispatch() {
      if (--world_.dispatchDepth_ == 0) world_.FreeFinished();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

   private:
    World& world_;
  };

  Services& services() { return services_; }
  Log& log() { return *services_.log; }
  Random& random() { return *services_.random; }
  Resources& resources() { return *services_.resources; }
  // The preference store: in memory unless the host installs a persistent one. The writes of
  // a frame commit together at its end; pause and quit commit at once.
  PrefStore& prefs() { return *prefs_; }
  void SetPrefStore(std::unique_ptr<PrefStore> store);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct Slot {
    virtual ~Slot() = default;
  };
  template <class T>
  struct SlotOf final : Slot {
    template <class... A>
    explicit SlotOf(A&&... args) : value(std::forward<A>(args)...) {}
    T value;
  };
  struct DelayedDestroy {
    Handle<Object> target;
    double dueTime;
  };

  GameObject* Place(GameObject* object, Transform* parent);
  void Register(Component& component);
  void RefreshActive(GameObject& object);
  void WakeAndEnable(Component& component);
  void DisableForDeactivation(Component& component);
  void MarkSubtreeDead(GameObject& object);
  void Detach(Transform& transform);
  void FinishComponent(Component& component);
  void FinishSubtree(GameObject& object);
  void FreeFinished();
  void Sweep();
  void Tick(FramePhase phase);
  void RunStarts();
  void RunFixedSteps();
  template <void (Component::*Hook)()>
  static void RunFrameHook(std::vector<Component*>& list, std::uint8_t idleBit);

  Services services_;
  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<PrefStore> prefs_;
  Time time_;
  double timeD_ = 0, unscaledTimeD_ = 0, fixedTimeD_ = 0, fixedAccumulator_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> behaviours_;  // hooked components in creation order
  std::vector<Component*> unstarted_;   // hooked components whose Start has not run
  // Those of behaviours_ whose type may override FixedUpdate, Update, LateUpdate (creation order).
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::vector<GameObject*> finishedObjects_;
  std::vector<GameObject*> finishedOwners_;  // objects that lost a component this sweep
  std::vector<DelayedDestroy> delayedDestroys_;

  std::vector<std::unique_ptr<Slot>> slots_;
  std::unordered_map<std::type_index, Slot*> slotIndex_;
  struct Subscription {
    SystemOrder order;
    FrameSystem* system;
  };
  std::vector<Subscription> systems_[static_cast<int>(FramePhase::kCount)];

  int dispatchDepth_ = 0;

  std::string activeSceneName_;
  bool quitRequested_ = false;
};

}  // namespace engine
