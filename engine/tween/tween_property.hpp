#pragma once
// A tween of one property of a component or game object, which becomes the tween's target:
// the tween dies with it, and Kill(target) / IsTweening(target) find it. Getter and setter
// are anything callable on the target, member functions included, so a shortcut for a new
// component is one line in that component's module:
//
//   inline TweenRef TweenFade(CanvasGroup* group, float alpha, float seconds) {
//     return TweenProperty(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, seconds);
//   }
//   inline TweenRef TweenFieldOfView(Camera* camera, float degrees, float seconds) {
//     return TweenProperty(camera, &Camera::fieldOfView, &Camera::SetFieldOfView, degrees, seconds);
//   }
//
// A null target logs and gives an inactive ref; an already destroyed one gives an inactive
// ref silently.
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

template <class C, class Get>
using PropertyValueOf = std::decay_t<std::invoke_result_t<Get&, C&>>;

namespace tween_detail {
void WarnNoTarget(std::string_view what);
}

// The same along a path of its own (see TweenShape); `endsWhereItStarts` for a punch.
template <class C, class Get, class Set, class T = PropertyValueOf<C, Get>>
  requires std::derived_from<C, Object> && TweenValue<T> && std::invocable<Set&, C&, T>
TweenRef TweenPropertyShaped(C* target, Get get, Set set, std::type_identity_t<T> end, float duration,
                             TweenShape<T> shape, bool endsWhereItStarts = false) {
  if (!target) {
    tween_detail::WarnNoTarget(typeid(C).name());
    return {};
  }
  if (!target->alive()) return {};
  Handle<C> handle(target);
  TweenRef ref = target->world().template Get<TweenManager>().template ToShaped<T>(
      [handle, get]() -> T {
        C* c = handle.get();
        return c ? static_cast<T>(std::invoke(get, *c)) : T{};
      },
      [handle, set](T value) {
        if (C* c = handle.get()) std::invoke(set, *c, value);
      },
      end, duration, std::move(shape), endsWhereItStarts);
  ref.SetTarget(target);
  return ref;
}

template <class C, class Get, class Set, class T = PropertyValueOf<C, Get>>
  requires std::derived_from<C, Object> && TweenValue<T> && std::invocable<Set&, C&, T>
TweenRef TweenProperty(C* target, Get get, Set set, std::type_identity_t<T> end, float duration) {
  return TweenPropertyShaped(target, std::move(get), std::move(set), end, duration, TweenShape<T>{});
}

}  // namespace engine
