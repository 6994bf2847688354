#pragma once
// Named delayed calls (Component::Invoke and friends): a call runs once, in the Routines phase of
// the first later frame whose scaled game time has reached its due time. It belongs to the
// component that scheduled it and is dropped, never run, once that component is destroyed or
// its object switched off. A name may be pending several times over; cancelling a name cancels
// all of them. Due calls run in order of due time, then in the order they were scheduled.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine_owner.hpp"

namespace engine {

class World;

class DelayedCalls {
 public:
  explicit DelayedCalls(World& world) : world_(world) {}
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  // The owner must be on an active object (the caller checks); a delay below 0 or NaN counts as 0.
  void Schedule(Component& owner, std::string name, float delaySeconds, std::function<void()> call);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view name) const;
  std::size_t pendingCount() const { return pending_; }

  // Runs the calls that are due; a call may schedule or cancel others.
  void Run();
  void Clear();

 private:
  struct Call {
    RoutineOwner owner;
    std::string name;
    std::function<void()> call;
    double due;
    int frame;  // the frame it was scheduled in: it never runs in that frame
    std::uint64_t seq;
    bool pending;
  };
  struct Due {
    double due;
    std::uint64_t seq;
    std::size_t index;
  };
  void Drop(Call& call);

  World& world_;
  std::vector<Call> calls_;
  std::vector<Due> due_;  // reused each frame
  std::uint64_t nextSeq_ = 0;
  std::size_t pending_ = 0;
};

}  // namespace engine
