#pragma once
// Delegates that know who they are, for the timer service and the event bus, which look handlers
// up again to clear them or to ask whether they are filed.
//
// Identity:
//  - a bound member, Handler<A...>(target, &Class::Method): the same target and the same
//    function make equal delegates, however often they are bound;
//  - any other callable: a delegate is equal only to itself and its copies.
// A delegate may have an owner (a bound member's target when it is an engine object, or the
// object given with a callable). Once the owner is destroyed the delegate calls nothing, and the
// services that hold it drop it.
//
// Copies share one immutable body, so a service copies a delegate before calling it: a handler
// that clears or unregisters itself keeps running on the copy.
#include <any>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

// The arguments a timer passes to its delegate, one value per parameter.
using DelegateArgs = std::vector<std::any>;

struct DelegateKey {
  const void* target = nullptr;
  const std::type_info* targetType = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> function{};  // the member pointer's bytes
  std::uint64_t serial = 0;                                 // callables: one per creation

  friend bool operator==(const DelegateKey& a, const DelegateKey& b) {
    if (a.serial != b.serial || a.target != b.target || a.function != b.function) return false;
    if (!a.targetType || !b.targetType) return a.targetType == b.targetType;
    return *a.targetType == *b.targetType;
  }
};

// Any delegate, its parameters erased (what a timer record stores).
class Delegate {
 public:
  Delegate() = default;

  explicit operator bool() const { return impl_ != nullptr; }
  // Same identity; two empty delegates are equal.
  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (!a.impl_ || !b.impl_) return a.impl_ == b.impl_;
    return a.impl_->key == b.impl_->key;
  }

  bool hasOwner() const { return impl_ && impl_->owner; }
  // False once the owner is destroyed; true for a delegate without owner.
  bool ownerAlive() const { return impl_ && (!impl_->owner || impl_->owner->alive); }
  // Whether `args` fit the parameters in number and type.
  bool Accepts(const DelegateArgs& args) const { return impl_ && impl_->Accepts(args); }
  // Calls with `args`; false, and no call, when empty, ownerless now, or the arguments do not fit.
  bool DynamicInvoke(const DelegateArgs& args) const {
    if (!impl_ || !ownerAlive()) return false;
    std::shared_ptr<const Impl> keep = impl_;
    return keep->Invoke(args);
  }

 protected:
  struct Impl {
    virtual ~Impl() = default;
    virtual bool Accepts(const DelegateArgs& args) const = 0;
    virtual bool Invoke(const DelegateArgs& args) const = 0;
    DelegateKey key;
    std::shared_ptr<const engine::Lifeline> owner;  // null: no owner
  };
  std::shared_ptr<const Impl> impl_;

  static std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
  }
};

template <class... A>
class Handler : public Delegate {
  static_assert(((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>) && ...),
                "delegate parameters are values or const references");

 public:
  using Function = std::function<void(A...)>;

  Handler() = default;
  Handler(std::nullptr_t) {}
  // A callable of its own identity, without owner.
  template <class F>
    requires(std::is_invocable_v<F&, A...> && !std::is_base_of_v<Delegate, std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
  Handler(F&& function) : Handler(static_cast<const engine::Object*>(nullptr), Function(std::forward<F>(function))) {}
  // A callable of its own identity that dies with `owner`.
  Handler(const engine::Object* owner, Function function) {
    if (!function) return;
    auto impl = std::make_shared<TypedImpl>(std::move(function));
    impl->key.serial = NextSerial();
    if (owner) impl->owner = owner->lifeline();
    impl_ = std::move(impl);
  }
  // A member function of `target` (of its class or a base): equal to every other binding of the
  // same object and function.
  template <class C, class M>
    requires std::is_base_of_v<M, C>
  Handler(C* target, void (M::*method)(A...)) {
    if (!target || !method) return;
    M* self = target;
    auto impl = std::make_shared<TypedImpl>([self, method](A... args) { (self->*method)(std::forward<A>(args)...); });
    impl->key.target = static_cast<const void*>(self);
    impl->key.targetType = &typeid(M);
    static_assert(sizeof(method) <= sizeof(impl->key.function));
    std::memcpy(impl->key.function.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<engine::Object, C>) impl->owner = target->lifeline();
    impl_ = std::move(impl);
  }

  // Nothing happens when the delegate is empty or its owner is gone.
  void operator()(A... args) const {
    if (!impl_ || !ownerAlive()) return;
    std::shared_ptr<const Impl> keep = impl_;
    static_cast<const TypedImpl&>(*keep).function(std::forward<A>(args)...);
  }

 private:
  template <class P>
  using Stored = std::decay_t<P>;

  struct TypedImpl final : Impl {
    explicit TypedImpl(Function f) : function(std::move(f)) {}
    bool Accepts(const DelegateArgs& args) const override {
      return args.size() == sizeof...(A) && Fits(args, std::index_sequence_for<A...>{});
    }
    bool Invoke(const DelegateArgs& args) const override {
      if (!Accepts(args)) return false;
      Call(args, std::index_sequence_for<A...>{});
      return true;
    }
    template <std::size_t... I>
    static bool Fits([[maybe_unused]] const DelegateArgs& args, std::index_sequence<I...>) {
      return ((std::any_cast<Stored<A>>(&args[I]) != nullptr) && ...);
    }
    template <std::size_t... I>
    void Call([[maybe_unused]] const DelegateArgs& args, std::index_sequence<I...>) const {
      function(*std::any_cast<Stored<A>>(&args[I])...);
    }
    Function function;
  };
};
