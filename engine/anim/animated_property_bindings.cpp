/*
 * Maps property names to setters that write a sampled value to an object. Each built-in setter
 * checks the kind of value first and ignores a wrong one.
 */
#include "engine/anim/animated_property_bindings.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

AnimatedPropertyBindings::AnimatedPropertyBindings() {
  Register("active", [](GameObject& target, const AnimatedValue& v) {
    if (auto* b = std::get_if<bool>(&v); b && target.activeSelf() != *b) target.SetActive(*b);
  });
  Register("position", [](GameObject& target, const AnimatedValue& v) {
    if (auto* p = std::get_if<Vec3>(&v)) target.transform()->SetLocalPosition(*p);
  });
  Register("scale", [](GameObject& target, const AnimatedValue& v) {
    if (auto* s = std::get_if<Vec3>(&v)) target.transform()->SetLocalScale(*s);
  });
}

void AnimatedPropertyBindings::Register(std::string property, Setter setter) {
  setters_[std::move(property)] = std::move(setter);
}

const AnimatedPropertyBindings::Setter* AnimatedPropertyBindings::Find(std::string_view property) const {
  auto it = setters_.find(std::string(property));
  // A name registered with an empty function counts as not found, so callers can invoke the result
  // without a further check.
  return it == setters_.end() || !it->second ? nullptr : &it->second;
}

bool AnimatedPropertyBindings::FirstMiss(std::string_view controller, std::string_view property) {
  std::string key(controller);
  // The separator keeps pairs apart: without it "ab" with "c" and "a" with "bc" would share a key.
  key += '\n';
  key += property;
  return misses_.insert(std::move(key)).second;
}

}  // namespace engine
