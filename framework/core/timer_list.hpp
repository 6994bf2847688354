#pragma once
// The world's timer services in construction order (`TimerManager::timerList`). Every live
// manager component advances all of them once in its frame step.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "framework/core/animatable.hpp"

class TimerList {
 public:
  // `line` is the service's lifeline: an entry whose service was destroyed is skipped and
  // forgotten, so the list never calls into freed memory.
  void Add(IAnimatable* animatable, std::shared_ptr<const engine::Lifeline> line);
  void Remove(const IAnimatable* animatable);
  bool Contains(const IAnimatable* animatable) const;
  std::size_t size() const;

  // One AdvanceTime of each live entry, in list order. Entries added meanwhile wait for the next
  // call; entries removed meanwhile are not advanced.
  void AdvanceAll();

 private:
  struct Entry {
    IAnimatable* animatable;
    std::shared_ptr<const engine::Lifeline> line;
    bool live() const { return animatable && (!line || line->alive); }
  };
  void Compact();

  std::vector<Entry> entries_;
  int advancing_ = 0;
};
