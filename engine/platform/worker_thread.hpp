#pragma once
// One job run off the main thread. The job's result stays with its WorkerThread (never in a
// slot shared between jobs) and is handed out on the thread that polls, once the job has
// ended; whoever owns the worker tests `finished()` each frame and then takes the result.
// Destroying a worker whose job still runs waits for the job to end (it is joined, never
// detached), so no job outlives what it was started for.
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

template <class R>
class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread() { Join(); }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Starts the job; false when one was started already.
  bool Start(std::function<R()> job) {
    if (thread_.joinable() || taken_) return false;
    thread_ = std::thread([this, job = std::move(job)]() mutable {
      result_.emplace(job());
      finished_.store(true, std::memory_order_release);
    });
    return true;
  }

  bool started() const { return thread_.joinable() || taken_; }
  // The liveness test: started and not yet ended.
  bool running() const { return thread_.joinable() && !finished_.load(std::memory_order_acquire); }
  bool finished() const { return finished_.load(std::memory_order_acquire); }

  // The job's result once it has ended, exactly once; empty before.
  std::optional<R> TakeResult() {
    if (!finished() || taken_) return std::nullopt;
    Join();
    taken_ = true;
    return std::move(result_);
  }

  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
  std::optional<R> result_;  // written by the job before finished_, read after it
  std::atomic<bool> finished_{false};
  bool taken_ = false;
};

}  // namespace engine
