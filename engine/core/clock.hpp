#pragma once
// The frame clock the host advances: a fixed step headless, measured time on the desktop.
#include <chrono>

namespace engine {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Real seconds elapsed since the previous frame.
  virtual double NextDelta() = 0;
};

class ManualClock final : public FrameClock {
 public:
  explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
  double NextDelta() override { return step_; }
  void SetStep(double step) { step_ = step; }
  double step() const { return step_; }

 private:
  double step_;
};

// Measured time, capped so a stall (a debugger, a dragged window) is one long frame, not a jump.
class SteadyClock final : public FrameClock {
 public:
  static constexpr double kMaxDelta = 0.2;
  double NextDelta() override {
    auto now = std::chrono::steady_clock::now();
    double d = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    started_ = true;
    last_ = now;
    return d > kMaxDelta ? kMaxDelta : d;
  }

 private:
  std::chrono::steady_clock::time_point last_;
  bool started_ = false;
};

}  // namespace engine
