/*
 * Owns the tweens that run on their own and steps them. Adopt puts a new tween into incoming_ and
 * gives it a slot, through which refs find it by index and generation. Step moves incoming_ behind
 * running_, advances the live tweens that are not paused, then drops the ended ones and frees
 * their slots. A kill only marks a tween, leaving its entry in place until a step sweeps it.
 * TakeForSequence instead hands the ownership over and frees the slot at once.
 */
#include "engine/tween/tween_manager.hpp"

#include "engine/core/prefetch.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/sequence.hpp"

namespace engine {

namespace {

// A tween that drives nothing: a delayed call is its OnComplete.
class Wait final : public Tween {
 public:
  explicit Wait(float seconds) : Tween(seconds) { SetEase(Ease::Linear); }

 protected:
  // False means nothing changed, so OnUpdate never runs for a delayed call.
  bool Render(int, float, float, bool) override { return false; }
};

constexpr std::size_t kReserve = 256;

}  // namespace

TweenManager::TweenManager(World& world) : world_(world), lifeline_(std::make_shared<Lifeline>()) {
  running_.reserve(kReserve);
  incoming_.reserve(kReserve);
  slots_.reserve(kReserve);
  freeSlots_.reserve(kReserve);
  world_.Subscribe(FramePhase::Tweens, this, SystemOrder::Tweens);
}

TweenManager::~TweenManager() {
  // Refs share the lifeline and look at it before the manager, so those that outlive it read as
  // inactive.
  lifeline_->alive = false;
  world_.Unsubscribe(this);
}

TweenRef TweenManager::Adopt(std::unique_ptr<Tween> tween) {
  std::uint32_t index;
  // A reused slot keeps the generation that Release raised, so refs to its earlier tween do not
  // match the new one.
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  slot.tween = tween.get();
  tween->slot_ = index;
  incoming_.push_back(std::move(tween));
  return TweenRef(this, index, slot.generation, lifeline_);
}

void TweenManager::Release(Tween& tween) {
  if (tween.slot_ >= slots_.size()) return;
  Slot& slot = slots_[tween.slot_];
  slot.tween = nullptr;
  // A ref made with slot 3, generation 1 resolves to null from here on, even once another tween
  // takes slot 3 at generation 2.
  ++slot.generation;
  freeSlots_.push_back(tween.slot_);
  tween.slot_ = ~0u;
}

Tween* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) const {
  if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
  return slots_[slot].tween;
}

TweenRef TweenManager::DelayedCall(float seconds, std::function<void()> call) {
  auto wait = std::make_unique<Wait>(seconds);
  wait->OnComplete(std::move(call));
  return Adopt(std::move(wait));
}

SequenceRef TweenManager::CreateSequence() {
  TweenRef ref = Adopt(std::make_unique<Sequence>());
  return SequenceRef(this, ref.slot_, ref.generation_, lifeline_);
}

std::unique_ptr<Tween> TweenManager::TakeForSequence(Tween* tween) {
  if (!Live(tween)) return nullptr;
  // begun() alone would miss a tween still in its delay whose time has already run.
  if (tween->begun() || tween->elapsed() > 0) {
    world_.log().EngineWarning("tween: a tween that has already started cannot join a sequence");
    return nullptr;
  }
  for (auto* list : {&incoming_, &running_})
    for (auto& owned : *list)
      if (owned.get() == tween) {
        // Releasing the slot turns refs to the tween inactive, though it lives on with its new
        // owner.
        Release(*tween);
        return std::move(owned);  // leaves an empty entry, dropped at the next step
      }
  return nullptr;
}

template <class Match, class Act>
int TweenManager::ForEach(Match&& match, Act&& act) {
  // Indices and sizes taken up front: acts may run callbacks that make or kill tweens.
  int count = 0;
  for (auto* list : {&running_, &incoming_}) {
    const std::size_t n = list->size();
    // The size is also read afresh because a callback run by an act may call Step, which can
    // shrink the lists.
    for (std::size_t i = 0; i < n && i < list->size(); ++i) {
      Tween* t = (*list)[i].get();
      if (Live(t) && match(*t)) {
        ++count;
        act(*t);
      }
    }
  }
  return count;
}

namespace {
void Finish(Tween& t, bool complete) {
  if (complete) t.Complete();
  t.Kill();
}
}  // namespace

int TweenManager::Kill(std::string_view id, bool complete) {
  // Tweens without an id hold an empty one, so an empty id would match them all.
  if (id.empty()) return 0;
  return ForEach([&](const Tween& t) { return t.id() == id; }, [&](Tween& t) { Finish(t, complete); });
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return ForEach([&](const Tween& t) { return t.target() == target; }, [&](Tween& t) { Finish(t, complete); });
}

int TweenManager::KillAll(bool complete) {
  return ForEach([](const Tween&) { return true; }, [&](Tween& t) { Finish(t, complete); });
}

int TweenManager::Pause(std::string_view id) {
  if (id.empty()) return 0;
  return ForEach([&](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.SetPaused(true); });
}

int TweenManager::Pause(const Object* target) {
  if (!target) return 0;
  return ForEach([&](const Tween& t) { return t.target() == target; }, [](Tween& t) { t.SetPaused(true); });
}

int TweenManager::Play(std::string_view id) {
  if (id.empty()) return 0;
  return ForEach([&](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.SetPaused(false); });
}

int TweenManager::Play(const Object* target) {
  if (!target) return 0;
  return ForEach([&](const Tween& t) { return t.target() == target; }, [](Tween& t) { t.SetPaused(false); });
}

bool TweenManager::IsTweening(std::string_view id) const {
  if (id.empty()) return false;
  for (auto* list : {&running_, &incoming_})
    for (auto& t : *list)
      if (Live(t.get()) && t->id() == id) return true;
  return false;
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  for (auto* list : {&running_, &incoming_})
    for (auto& t : *list)
      if (Live(t.get()) && t->target() == target) return true;
  return false;
}

int TweenManager::activeCount() const {
  int n = 0;
  for (auto* list : {&running_, &incoming_})
    for (auto& t : *list) n += Live(t.get()) ? 1 : 0;
  return n;
}

void TweenManager::Tick(FramePhase phase) {
  if (phase != FramePhase::Tweens) return;
  const Time& time = world_.time();
  Step(time.deltaTime, time.unscaledDeltaTime);
}

void TweenManager::Step(float scaledDelta, float unscaledDelta) {
  // A nested step would move and resize running_ under the loops below.
  if (stepping_) {
    world_.log().EngineWarning("tween: a step from inside a tween callback is ignored");
    return;
  }
  stepping_ = true;
  // Tweens made before this step take its whole delta, not just the time since they were made.
  for (auto& t : incoming_) running_.push_back(std::move(t));
  incoming_.clear();

  // Tweens made meanwhile go to incoming_, so this list keeps its size while it runs.
  const std::size_t n = running_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kPrefetchAhead < n) PrefetchLines(running_[i + kPrefetchAhead].get(), 5);
    Tween* t = running_[i].get();
    if (!Live(t) || t->paused()) continue;
    t->Advance(t->unscaled() ? unscaledDelta : scaledDelta);
  }

  // Drop what ended, keeping the order of the rest.
  std::size_t kept = 0;
  // Entries are destroyed only now, so a tween killed in its own callback during the loop above
  // outlives that call. If entries 1 and 3 of five have ended, 0, 2 and 4 end up at 0, 1 and 2,
  // and kept is 3.
  for (std::size_t i = 0; i < n; ++i) {
    std::unique_ptr<Tween>& t = running_[i];
    if (Live(t.get())) {
      if (kept != i) running_[kept] = std::move(t);
      ++kept;
      continue;
    }
    // A null entry was taken by TakeForSequence, which already released its slot.
    if (t) Release(*t);
    t.reset();
  }
  running_.resize(kept);
  stepping_ = false;
}

}  // namespace engine
