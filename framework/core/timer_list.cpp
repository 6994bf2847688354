/*
 * Holds an ordered list of animatables and advances them in one pass that tolerates additions and
 * removals made by the calls it issues. Remove only nulls an entry; Compact does the erasing once
 * no pass is open, so indexes stay put during a pass.
 */
#include "framework/core/timer_list.hpp"

#include <algorithm>

void TimerList::Add(IAnimatable* animatable, std::shared_ptr<const engine::Lifeline> line) {
  if (!animatable) return;
  entries_.push_back(Entry{animatable, std::move(line)});
}

void TimerList::Remove(const IAnimatable* animatable) {
  for (Entry& e : entries_)
    if (e.animatable == animatable) e.animatable = nullptr;
  if (advancing_ == 0) Compact();
}

bool TimerList::Contains(const IAnimatable* animatable) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.live() && e.animatable == animatable; });
}

std::size_t TimerList::size() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.live(); }));
}

void TimerList::AdvanceAll() {
  ++advancing_;
  // Fixed before the first call, so an entry appended by a callback lies beyond the range.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    // Nothing may use `e` after this call: an Add inside it can reallocate the vector.
    if (e.live()) e.animatable->AdvanceTime();
  }
  if (--advancing_ == 0) Compact();
}

void TimerList::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.live(); });
}
