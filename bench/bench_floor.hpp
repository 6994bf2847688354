#pragma once
// Helpers that put a benchmark's result beside the floor it is judged against: the mean time
// of a run of some work, and the counters that print the floor, the target and the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

// Mean seconds of one call of `work`, repeated until at least `minSeconds` have gone by.
template <class Work>
double MeanSeconds(Work&& work, double minSeconds = 0.05) {
  using Clock = std::chrono::steady_clock;
  work();  // warm caches and allocators, as the measured runs find them
  long runs = 0;
  const Clock::time_point start = Clock::now();
  double elapsed = 0;
  do {
    work();
    ++runs;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < minSeconds);
  return elapsed / static_cast<double>(runs);
}

// Wall time of the benchmark's measured loop, read after it, per iteration.
class LoopClock {
 public:
  LoopClock() : start_(std::chrono::steady_clock::now()) {}
  double PerIteration(const benchmark::State& state) const {
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// "floor_us", "x_floor" (the result over the floor) and "target_x" (the ratio aimed at).
inline void ReportAgainstFloor(benchmark::State& state, double resultSeconds, double floorSeconds, double targetRatio = 0) {
  state.counters["floor_us"] = floorSeconds * 1e6;
  state.counters["x_floor"] = floorSeconds > 0 ? resultSeconds / floorSeconds : 0;
  if (targetRatio > 0) state.counters["target_x"] = targetRatio;
}

// "target_us": an absolute target, beside the time Google Benchmark prints.
inline void ReportTarget(benchmark::State& state, double targetMicroseconds) {
  state.counters["target_us"] = targetMicroseconds;
}

}  // namespace bench
