#pragma once
// An event that several listeners join: `onClick += handler`, `onClick -= handler`, then
// `onClick.Invoke()` calls each listener in the order they joined. Listeners are identity
// delegates (framework/core/delegate.hpp), so a bound member leaves again with `-=`, and a
// listener whose owner was destroyed is skipped and forgotten.
//
// Invoke works on a copy of the list: a listener may join or leave listeners (itself included)
// while it runs; the change counts from the next Invoke.
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/core/delegate.hpp"

template <class... A>
class Multicast {
 public:
  using Listener = Handler<A...>;

  Multicast& operator+=(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
    return *this;
  }
  // Drops the listener that joined last among those equal to `listener`.
  Multicast& operator-=(const Listener& listener) {
    for (std::size_t i = listeners_.size(); i-- > 0;)
      if (listeners_[i] == listener) {
        listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    return *this;
  }

  void Invoke(A... args) {
    std::erase_if(listeners_, [](const Listener& l) { return !l.ownerAlive(); });
    const std::vector<Listener> current = listeners_;
    for (const Listener& l : current) l(args...);
  }
  void operator()(A... args) { Invoke(args...); }

  // Whether anyone listens.
  explicit operator bool() const { return !listeners_.empty(); }
  std::size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  std::vector<Listener> listeners_;
};
