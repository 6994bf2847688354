#include "engine/core/world.hpp"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>

#include "engine/core/prefetch.hpp"

namespace engine {

namespace {
// The worlds alive now, in the order they were made; the last one is the active world.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}

// Runs `hook` on each hooked, live component that exists now; components added meanwhile wait.
template <class F>
void ForEachBehaviour(const std::vector<Component*>& list, F&& hook) {
  const size_t n = list.size();
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    if (i + kPrefetchAhead < list.size()) PrefetchLines(list[i + kPrefetchAhead], 2);
    hook(*list[i]);
  }
}
// A few addresses to test many others against: sorted, behind a bit per hash of the address,
// so the many that are not in it cost one load and a well-predicted branch each.
class AddressSet {
 public:
  void Add(const void* address) { sorted_.push_back(address); }
  void Seal() {
    std::sort(sorted_.begin(), sorted_.end());
    sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
    for (const void* a : sorted_) filter_.set(Bit(a));
  }
  bool Contains(const void* address) const {
    return filter_.test(Bit(address)) && std::binary_search(sorted_.begin(), sorted_.end(), address);
  }
  const std::vector<const void*>& sorted() const { return sorted_; }

 private:
  static constexpr std::size_t kBits = 4096;
  static std::size_t Bit(const void* a) { return (reinterpret_cast<std::uintptr_t>(a) >> 4) % kBits; }
  std::vector<const void*> sorted_;
  std::bitset<kBits> filter_;
};
}  // namespace

World::World() : World(Services::ForTests(), std::make_unique<ManualClock>()) {}

World::World(Services services, std::unique_ptr<FrameClock> clock)
    : services_(std::move(services)), clock_(std::move(clock)) {
  if (!services_.log) services_.log = std::make_unique<Log>();
  if (!clock_) clock_ = std::make_unique<ManualClock>();
  prefs_ = MakeMemoryPrefStore();
  LiveWorlds().push_back(this);
}

void World::SetPrefStore(std::unique_ptr<PrefStore> store) {
  if (!store) return;
  prefs_->Save();
  prefs_ = std::move(store);
}

void World::RequestQuit() {
  quitRequested_ = true;
  prefs_->Save();
}

World::~World() {
  // Every object goes with its OnDisable and OnDestroy, then the subsystems in reverse order.
  for (int pass = 0; pass < 8 && (!roots_.empty() || !pendingObjects_.empty()); ++pass) {
    std::vector<Transform*> roots = roots_;
    for (Transform* r : roots) Destroy(r->gameObject());
    Sweep();
  }
  prefs_->Save();
  for (auto& list : systems_) list.clear();
  while (!slots_.empty()) {
    auto& slot = slots_.back();
    for (auto it = slotIndex_.begin(); it != slotIndex_.end(); ++it)
      if (it->second == slot.get()) {
        slotIndex_.erase(it);
        break;
      }
    slots_.pop_back();
  }
  objects_.clear();
  // Last: the hooks above still reach this world. Afterwards the active world is the latest
  // made of those still alive, whatever order the worlds go in.
  std::erase(LiveWorlds(), this);
}

World* World::Active() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

// ---------------------------------------------------------------- objects

GameObject* World::Place(GameObject* raw, Transform* parent) {
  objects_.emplace_back(raw);
  if (parent && !parent->gameObject()->alive()) parent = nullptr;
  raw->transform_->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(raw->transform_);
  RefreshActive(*raw);
  return raw;
}

void World::Register(Component& c) {
  if (!c.hooked_) return;
  for (auto* list : {&behaviours_, &unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) list->push_back(&c);
}

void World::RefreshActive(GameObject& o) {
  Dispatch dispatch(*this);
  Transform* parent = o.transform_->parent_;
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  bool now = parentActive && o.activeSelf_ && o.alive();
  if (now == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = now;
  for (const auto& c : o.components_) c->ownerActive_ = now;
  // Index loops throughout: hooks may add components or children.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!c.hooked_) continue;
    if (now)
      WakeAndEnable(c);
    else
      DisableForDeactivation(c);
    if (o.activeInHierarchy_ != now) return;  // a hook flipped the object again; that call won
  }
  std::vector<Transform*> children = o.transform_->children_;
  for (Transform* child : children)
    if (child->parent_ == o.transform_) RefreshActive(*child->gameObject());
}

void World::WakeAndEnable(Component& c) {
  Dispatch dispatch(*this);
  if (!c.alive()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.alive() && c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy_) {
    c.enableCalled_ = true;
    c.OnEnable();
  }
}

void World::DisableForDeactivation(Component& c) {
  ++c.activationEpoch_;
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
}

void World::Destroy(Object* target) {
  if (!target || !target->alive()) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    MarkSubtreeDead(*object);
    Detach(*object->transform_);
    pendingObjects_.push_back(object);
    return;
  }
  auto* component = dynamic_cast<Component*>(target);
  if (!component) return;
  if (!component->hooked_) {
    log().EngineWarning("Destroy: a transform goes only with its game object");
    return;
  }
  component->MarkDead();
  pendingComponents_.push_back(component);
}

void World::Destroy(Object* target, float delaySeconds) {
  if (!target || !target->alive()) return;
  if (!(delaySeconds > 0.0f)) return Destroy(target);
  // Due times compare with the float game time that game code reads, like routine waits do.
  delayedDestroys_.push_back({Handle<Object>(target), double(time_.time) + delaySeconds});
}

void World::DestroyImmediate(Object* target) {
  if (!target || !target->alive()) return;
  Dispatch dispatch(*this);
  Destroy(target);
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    std::erase(pendingObjects_, object);
    FinishSubtree(*object);
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    std::erase(pendingComponents_, component);
    FinishComponent(*component);
  }
}

void World::MarkSubtreeDead(GameObject& o) {
  o.MarkDead();
  for (auto& c : o.components_) c->MarkDead();
  for (Transform* child : o.transform_->children_) MarkSubtreeDead(*child->gameObject());
}

void World::Detach(Transform& t) {
  auto& list = t.parent_ ? t.parent_->children_ : roots_;
  std::erase(list, &t);
  t.parent_ = nullptr;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->alive()) return;
  object->transform_->root()->gameObject()->persistent_ = true;
}

void World::DestroySceneObjects() {
  std::vector<Transform*> roots = roots_;
  for (Transform* r : roots)
    if (!r->gameObject()->persistent_) Destroy(r->gameObject());
  Sweep();
}

GameObject* World::Find(std::string_view path) const {
  bool rootOnly = !path.empty() && path.front() == '/';
  if (rootOnly) path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);

  GameObject* found = nullptr;
  auto visit = [&](auto&& self, Transform* t, int depth) -> bool {
    GameObject* o = t->gameObject();
    if (!o->alive() || !o->activeInHierarchy()) return false;
    if (o->name() == first) {
      Transform* target = rest.empty() ? t : t->Find(rest);
      if (target && target->gameObject()->activeInHierarchy()) {
        found = target->gameObject();
        return true;
      }
    }
    if (rootOnly && depth == 0) return false;
    for (Transform* child : t->children_)
      if (self(self, child, depth + 1)) return true;
    return false;
  };
  for (Transform* r : roots_)
    if (visit(visit, r, 0)) break;
  return found;
}

// ---------------------------------------------------------------- destruction

void World::FinishComponent(Component& c) {
  if (c.finished_) return;
  c.finished_ = true;
  finishedOwners_.push_back(c.owner_);
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
}

void World::FinishSubtree(GameObject& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    c.MarkDead();  // components added during these hooks go too
    if (c.hooked_) FinishComponent(c);
  }
  for (size_t i = 0; i < o.transform_->children_.size(); ++i) {
    GameObject& child = *o.transform_->children_[i]->gameObject();
    MarkSubtreeDead(child);
    FinishSubtree(child);
  }
  finishedObjects_.push_back(&o);
}

void World::FreeFinished() {
  // Destructors run here (a routine's frame going with its component, say) and may destroy
  // more: that is freed in the next round, never while this one is taking the lists apart.
  ++dispatchDepth_;
  while (!finishedOwners_.empty() || !finishedObjects_.empty()) {
    // A component destroyed on its own and then finished with its object is no longer pending.
    std::erase_if(pendingComponents_, [](Component* c) { return c->finished_; });

    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<GameObject*> owners = std::move(finishedOwners_);
    finishedOwners_.clear();
    // Finished components of objects that live on; those still pending stay for the sweep.
    for (GameObject* owner : owners) {
      if (!owner->alive()) continue;
      for (auto& c : owner->components_)
        if (c->finished_) deadComponents.push_back(std::move(c));
      std::erase(owner->components_, nullptr);
    }

    // The finished objects with their subtrees, and every component about to be freed: the
    // world's lists drop exactly those, comparing addresses, without a trip to each live object
    // or component they pass.
    AddressSet gone;
    auto collect = [&](auto&& self, GameObject* o) -> void {
      gone.Add(o);
      for (Transform* child : o->transform_->children_) self(self, child->gameObject());
    };
    std::vector<GameObject*> finished = std::move(finishedObjects_);
    finishedObjects_.clear();
    for (GameObject* o : finished) collect(collect, o);
    gone.Seal();
    AddressSet doomed;
    for (const auto& c : deadComponents) doomed.Add(c.get());
    for (const void* o : gone.sorted())
      for (const auto& c : static_cast<const GameObject*>(o)->components_) doomed.Add(c.get());
    doomed.Seal();
    for (auto* list : {&behaviours_, &unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
      std::erase_if(*list, [&](const Component* c) { return doomed.Contains(c); });

    std::vector<std::unique_ptr<GameObject>> deadObjects;
    for (auto& o : objects_)
      if (gone.Contains(o.get())) deadObjects.push_back(std::move(o));
    std::erase(objects_, nullptr);
    // The lists are whole again before any destructor runs.
    deadComponents.clear();
    deadObjects.clear();
  }
  --dispatchDepth_;
}

void World::Sweep() {
  Dispatch dispatch(*this);
  // OnDestroy may destroy more; keep going until nothing is pending.
  for (int guard = 0; guard < 64 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++guard) {
    std::vector<Component*> components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (Component* c : components) FinishComponent(*c);
    std::vector<GameObject*> objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (GameObject* o : objects) FinishSubtree(*o);
  }
}

// ---------------------------------------------------------------- time and frames

void World::SetTimeScale(float scale) {
  if (!(scale >= 0.0f) || std::isinf(scale)) scale = scale > 0.0f ? 100.0f : 0.0f;
  time_.timeScale = scale;
}

void World::SetFixedDeltaTime(float seconds) {
  if (!(seconds >= kMinFixedDeltaTime)) seconds = kMinFixedDeltaTime;  // NaN too
  time_.fixedDeltaTime = seconds;
}

namespace {
template <class List>
auto After(List& list, SystemOrder order) {
  return std::upper_bound(list.begin(), list.end(), order, [](SystemOrder o, const auto& s) { return o < s.order; });
}
}  // namespace

void World::Subscribe(FramePhase phase, FrameSystem* system, SystemOrder order) {
  auto& list = systems_[static_cast<int>(phase)];
  list.insert(After(list, order), Subscription{order, system});
}

void World::Unsubscribe(FrameSystem* system) {
  for (auto& list : systems_) std::erase_if(list, [&](const Subscription& s) { return s.system == system; });
}

void World::Tick(FramePhase phase) {
  auto& list = systems_[static_cast<int>(phase)];
  // A system may be made or go while one runs (the audio on a click's first sound): each step
  // goes on after the place of the one that ran, so none runs twice and a newcomer placed
  // before it waits for the next frame.
  for (auto at = list.begin(); at != list.end();) {
    const SystemOrder ran = at->order;
    at->system->Tick(phase);
    at = After(list, ran);
  }
}

void World::Frame() { Frame(clock_->NextDelta()); }

void World::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void World::RunStarts() {
  // Components made during a Start wait for the next frame, as do inactive or disabled ones.
  std::vector<Component*> waiting = std::move(unstarted_);
  unstarted_.clear();
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* c = waiting[i];
    if (!c->alive()) continue;
    if (!c->isActiveAndEnabled()) {
      unstarted_.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
}

template <void (Component::*Hook)()>
void World::RunFrameHook(std::vector<Component*>& list, std::uint8_t idleBit) {
  bool sawIdle = false;
  ForEachBehaviour(list, [&](Component& c) {
    if (!c.started_ || !c.isActiveAndEnabled()) return;
    (c.*Hook)();
    sawIdle |= (c.idleHooks_ & idleBit) != 0;
  });
  // A type that left the hook to the base never does more with it: it leaves the list for good.
  if (sawIdle) std::erase_if(list, [idleBit](Component* c) { return (c->idleHooks_ & idleBit) != 0; });
}

void World::RunFixedSteps() {
  fixedAccumulator_ += std::min<double>(time_.deltaTime, time_.maximumDeltaTime);
  const float frameDelta = time_.deltaTime;
  while (fixedAccumulator_ >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    fixedTimeD_ += time_.fixedDeltaTime;
    time_.fixedTime = static_cast<float>(fixedTimeD_);
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    RunFrameHook<&Component::FixedUpdate>(fixedUpdaters_, Component::kIdleFixedUpdate);
    Tick(FramePhase::AfterFixedStep);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
}

void World::Frame(double realDelta) {
  if (!(realDelta >= 0.0) || std::isinf(realDelta)) realDelta = 0.0;
  Dispatch dispatch(*this);
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);
  unscaledTimeD_ += realDelta;
  timeD_ += realDelta * time_.timeScale;
  time_.unscaledTime = static_cast<float>(unscaledTimeD_);
  time_.time = static_cast<float>(timeD_);
  time_.realtimeSinceStartup = unscaledTimeD_;

  RunStarts();
  RunFixedSteps();
  Tick(FramePhase::Input);
  RunFrameHook<&Component::Update>(updaters_, Component::kIdleUpdate);
  Tick(FramePhase::Routines);
  Tick(FramePhase::Tweens);
  Tick(FramePhase::Animation);
  RunFrameHook<&Component::LateUpdate>(lateUpdaters_, Component::kIdleLateUpdate);
  Tick(FramePhase::AfterLateUpdate);

  if (!delayedDestroys_.empty()) {
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
      if (!d.target) return true;
      if (d.dueTime > double(time_.time)) return false;
      due.push_back(d);
      return true;
    });
    for (auto& d : due) Destroy(d.target.get());
  }
  Sweep();
  Tick(FramePhase::SceneSwitch);
  Sweep();
  Tick(FramePhase::EndOfFrame);
  prefs_->EndFrame();
}

void World::ApplicationPause(bool paused) {
  Dispatch dispatch(*this);
  ForEachBehaviour(behaviours_, [&](Component& c) {
    if (c.awoken_ && c.isActiveAndEnabled()) c.OnApplicationPause(paused);
  });
  if (paused) prefs_->Save();
}

void World::ApplicationFocus(bool focused) {
  Dispatch dispatch(*this);
  ForEachBehaviour(behaviours_, [&](Component& c) {
    if (c.awoken_ && c.isActiveAndEnabled()) c.OnApplicationFocus(focused);
  });
}

}  // namespace engine
