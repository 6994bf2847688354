/*
 * Turns a point in time into what a tween shows. Every way of driving it ends in Show, which runs
 * Begin once, works out the loop and the fraction within it, passes them to the subclass's Render
 * and then fires the callbacks due. Each of these may kill the tween, so gone() is asked again
 * before going on.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kEndless = 1e30;
}

double Tween::totalDuration() const {
  if (infinite()) return duration_ > 0.0f ? kEndless : delay_;
  return delay_ + static_cast<double>(duration_) * loops_;
}

void Tween::Complete() {
  if (gone() || completing_ || atEnd_) return;
  completing_ = true;
  Show(elapsed_, Mode::ToEnd);
  // Set directly, since Kill does nothing while completing_ is set.
  killed_ = true;
}

void Tween::Show(double time, Mode mode) {
  if (gone()) return;
  elapsed_ = time;
  const bool quiet = mode == Mode::Quiet;
  if (!begun_) {
    if (time < delay_ && mode != Mode::ToEnd) return;
    begun_ = true;
    Begin();
    if (gone()) return;
    if (onStart_ && !quiet) onStart_();
    if (gone()) return;
  }

  // Which loop, and how far into it. The last loop's end is exact, never a float sum.
  const double body = std::max(0.0, time - static_cast<double>(delay_));
  int loop;
  double fraction;
  bool end;
  if (mode == Mode::ToEnd) {
    loop = infinite() ? loop_ : loops_ - 1;
    fraction = 1.0;
    end = true;
  } else if (duration_ <= 0.0f) {
    loop = infinite() ? 0 : loops_ - 1;
    fraction = 1.0;
    end = true;
  } else {
    const double cycles = body / duration_;
    if (!infinite() && cycles >= loops_) {
      loop = loops_ - 1;
      fraction = 1.0;
      end = true;
    } else {
      // With delay 0.25, duration 0.5 and 3 loops, time 1.35 gives cycles 2.2: loop 2, fraction
      // 0.2.
      const double whole = std::floor(cycles);
      // The cap keeps the cast within int on an endless tween.
      loop = static_cast<int>(std::min(whole, 2e9));
      fraction = cycles - whole;
      end = false;
    }
  }
  loop_ = loop;
  float f = static_cast<float>(fraction);
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) f = 1.0f - f;

  const bool changed = Render(loop, f, EvaluateEase(ease_, f), quiet);
  if (gone()) return;
  if (changed && onUpdate_ && !quiet) onUpdate_();
  if (gone()) return;
  if (!end) {
    atEnd_ = false;
  } else if (!atEnd_) {
    // Keeps OnComplete from running again until the tween has been shown before its end.
    atEnd_ = true;
    if (onComplete_ && !quiet) onComplete_();
  }
}

}  // namespace engine
