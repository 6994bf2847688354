#pragma once
// A timeline of tweens and callbacks, itself a tween (delay, loops, ease, id, target, kill).
// It owns its nested tweens and drives them by its own clock: their own delays, loops and
// eases hold inside the sequence; their paused and unscaled flags do not. A nested tween
// whose target is destroyed falls silent while the rest of the sequence plays on.
//
// The sequence plays its entries in time order, insertion order at equal times (backwards on
// a yoyo's way back), and a long step plays them in the same order as many short ones. A
// callback runs when the sequence passes its time, in either direction. Each new Restart loop first sets every nested tween back to its start
// without callbacks. A step longer than a whole loop skips the loops in between.
// Incremental loops play as Restart.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();
  ~Sequence() override;

  // `tween` starts `at` seconds into the sequence; an endless tween plays one loop.
  void Insert(double at, std::unique_ptr<Tween> tween);
  void InsertCallback(double at, std::function<void()> call);
  void Append(std::unique_ptr<Tween> tween) { Insert(length_, std::move(tween)); }
  // At the same time as the entry added last.
  void Join(std::unique_ptr<Tween> tween) { Insert(lastStart_, std::move(tween)); }
  void AppendCallback(std::function<void()> call) { InsertCallback(length_, std::move(call)); }
  void AppendInterval(double seconds);

  double length() const { return length_; }
  std::size_t entryCount() const { return entries_.size(); }

 protected:
  bool Render(int loop, float fraction, float eased, bool quiet) override;

 private:
  struct Entry {
    double start = 0;
    double length = 0;
    std::unique_ptr<Tween> tween;  // or else
    std::function<void()> call;
  };
  void Add(Entry entry);
  // Plays the timeline from `from` to `to` with callbacks.
  void Sweep(double from, double to);
  void SweepSegment(double from, double to, bool catchStart);
  // Sets everything at `to` without callbacks.
  void Jump(double to);
  void Place(Entry& e, double at, bool quiet);

  std::vector<Entry> entries_;  // by start time, insertion order at equal times
  double length_ = 0;
  double lastStart_ = 0;
  double at_ = 0;       // the timeline position shown last
  int loopShown_ = -1;  // -1 before the first render
  bool fresh_ = false;  // at_ was reached by a jump: callbacks exactly at at_ are still due
};

}  // namespace engine
