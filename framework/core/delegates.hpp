#pragma once
// The callback delegates that openers hand to the panels and effects they create. They carry no
// identity: nothing ever compares or removes them, they are stored and called once.
#include <functional>
#include <utility>

using ED_Void = std::function<void()>;
using ED_Void_I = std::function<void(int i)>;
template <class P1>
using ED_1Param = std::function<void(P1 p1)>;
template <class P1, class P2>
using ED_2Param = std::function<void(P1 p1, P2 p2)>;

// Adds `more` to what a callback field already holds: the old callback runs first.
inline void AddCallback(ED_Void& field, ED_Void more) {
  if (!more) return;
  if (!field) {
    field = std::move(more);
    return;
  }
  field = [first = std::move(field), then = std::move(more)] {
    first();
    then();
  };
}
