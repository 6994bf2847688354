/*
 * Plays a sorted list of nested tweens and callbacks along one clock. Render turns the loop and
 * eased fraction into a timeline position, then either jumps there silently or sweeps there from
 * the position shown last. A sweep is cut into segments at entry edges, and in each one Place
 * moves the tweens while callbacks in the passed stretch are run. Callbacks may kill the sequence,
 * so the sweeping loops check gone() as they go.
 */
#include "engine/tween/sequence.hpp"

#include <algorithm>

namespace engine {

Sequence::Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

Sequence::~Sequence() = default;

void Sequence::Add(Entry entry) {
  // The start of the entry added last, not of the latest on the timeline: after an insert at 0,
  // Join also starts at 0.
  lastStart_ = entry.start;
  length_ = std::max(length_, entry.start + entry.length);
  SetDuration(static_cast<float>(length_));
  // upper_bound lands behind entries with an equal start, which keeps insertion order among them.
  auto after = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                [](double t, const Entry& e) { return t < e.start; });
  entries_.insert(after, std::move(entry));
}

void Sequence::Insert(double at, std::unique_ptr<Tween> tween) {
  if (!tween) return;
  // Must come before the length is read below, so that the entry gets the length of the single
  // loop.
  if (tween->infinite()) tween->SetLoops(1, tween->loopType());
  Entry e;
  e.start = std::max(0.0, at);
  e.length = tween->totalDuration();
  e.tween = std::move(tween);
  Add(std::move(e));
}

void Sequence::InsertCallback(double at, std::function<void()> call) {
  Entry e;
  e.start = std::max(0.0, at);
  e.call = std::move(call);
  Add(std::move(e));
}

void Sequence::AppendInterval(double seconds) {
  // The length never shrinks. lastStart_ is left alone, so a Join after an interval still lines up
  // with the last entry.
  if (seconds <= 0) return;
  length_ += seconds;
  SetDuration(static_cast<float>(length_));
}

void Sequence::Place(Entry& e, double at, bool quiet) {
  Tween& t = *e.tween;
  if (!t.begun() && at < e.start) return;  // not reached yet
  // A tween that has begun is held at its end once passed and put back to its start when the
  // sequence moves before it.
  const double local = std::clamp(at - e.start, 0.0, e.length);
  if (t.begun() && local == t.elapsed()) return;  // leave it be: a later entry may drive the same value
  if (quiet) t.GoToQuietly(local);
  else t.GoTo(local);
}

void Sequence::Sweep(double from, double to) {
  // In segments between the times where entries start or end, so a long step runs callbacks
  // and starts and ends tweens in the same order as many short ones.
  bool catchStart = fresh_;
  fresh_ = false;
  const bool forward = to >= from;
  double at = from;
  while (!gone()) {
    // Finds the nearest edge on the way. With tweens over 0 to 1 and 1 to 2, a step from 0.5 to
    // 1.7 plays 0.5 to 1, then 1 to 1.7.
    double next = to;
    for (const Entry& e : entries_) {
      for (double edge : {e.start, e.start + e.length}) {
        if (forward ? (edge > at && edge < next) : (edge < at && edge > next)) next = edge;
      }
    }
    SweepSegment(at, next, catchStart);
    catchStart = false;
    if (next == to) break;
    at = next;
  }
}

void Sequence::SweepSegment(double from, double to, bool catchStart) {
  const int n = static_cast<int>(entries_.size());
  if (to >= from) {
    for (int i = 0; i < n && !gone(); ++i) {
      Entry& e = entries_[i];
      if (e.tween) {
        Place(e, to, false);
      } else if ((e.start > from || (catchStart && e.start == from)) && e.start <= to && e.call) {
        e.call();
      }
    }
  } else {
    for (int i = n - 1; i >= 0 && !gone(); --i) {
      Entry& e = entries_[i];
      if (e.tween) {
        Place(e, to, false);
      } else if (e.start >= to && e.start < from && e.call) {
        e.call();
      }
    }
  }
}

// Going back runs last to first, so where several tweens drive one value, the earliest has the
// final say.
void Sequence::Jump(double to) {
  const int n = static_cast<int>(entries_.size());
  if (to < at_) {
    for (int i = n - 1; i >= 0; --i)
      if (entries_[i].tween) Place(entries_[i], to, true);
  } else {
    for (int i = 0; i < n; ++i)
      if (entries_[i].tween) Place(entries_[i], to, true);
  }
  at_ = to;
  fresh_ = true;
}

bool Sequence::Render(int loop, float fraction, float eased, bool quiet) {
  // The ends use length_ and 0 directly, so float rounding in eased cannot leave the last entries
  // short.
  const double to = fraction >= 1.0f ? length_ : (fraction <= 0.0f ? 0.0 : eased * length_);
  const bool yoyo = loopType() == LoopType::Yoyo;
  auto loopStart = [&](int k) { return yoyo && k % 2 == 1 ? length_ : 0.0; };
  auto loopEnd = [&](int k) { return yoyo && k % 2 == 1 ? 0.0 : length_; };

  if (quiet) {
    Jump(to);
    loopShown_ = loop;
    return true;
  }
  if (loopShown_ < 0) {
    at_ = loopStart(loop);
    fresh_ = true;
  } else if (loop != loopShown_) {
    // Finish the loop shown last, then begin the new one where it begins.
    if (loop > loopShown_) Sweep(at_, loopEnd(loopShown_));
    // The sweep above may have run a callback that killed the sequence.
    if (gone()) return true;
    at_ = loopEnd(loopShown_);
    // A yoyo's next loop begins where the last one ended, so nothing has to be set back.
    const bool continues = yoyo && loop == loopShown_ + 1;
    if (!continues) Jump(loopStart(loop));
  }
  loopShown_ = loop;
  Sweep(at_, to);
  at_ = to;
  return true;
}

}  // namespace engine
