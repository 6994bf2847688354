#pragma once
// Base of everything the scene owns (game objects and components), and the weak handle
// through which everything else refers to them. A handle reads empty from the moment its
// object is destroyed, even though the memory is only freed at the end of the frame.
#include <cstddef>
#include <memory>

namespace engine {

struct Lifeline {
  bool alive = true;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int instanceId() const { return instanceId_; }
  // False once Destroy was called on this object (or on its game object or a parent).
  bool alive() const { return alive_; }
  const std::shared_ptr<const Lifeline>& lifeline() const { return lifelineView_; }

 protected:
  Object();
  virtual ~Object();

 private:
  friend class World;
  void MarkDead() {
    alive_ = false;
    lifeline_->alive = false;
  }

  std::shared_ptr<Lifeline> lifeline_;
  std::shared_ptr<const Lifeline> lifelineView_;
  int instanceId_;
  bool alive_ = true;  // a copy of the lifeline's flag, kept inline for the frame loop
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target), line_(target ? target->lifeline() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return line_ && line_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }

  // Two handles are equal when they lead to the same live object; all empty handles are equal.
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<const Lifeline> line_;
};

}  // namespace engine
