#pragma once
// How property tracks reach their targets: a setter per property name, per world
// (`world.Get<AnimatedPropertyBindings>()`). "active", "position" and "scale" are built in;
// other modules register theirs (the interface module: "alpha" on a canvas group, "color" and
// "fill" on an image). A setter receives the track's target object and the sampled value, of
// the kind the property has (see AnimatedValue), and leaves a target without the component
// alone.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/animation_clip.hpp"

namespace engine {

class GameObject;
class World;

class AnimatedPropertyBindings {
 public:
  using Setter = std::function<void(GameObject& target, const AnimatedValue& value)>;

  AnimatedPropertyBindings();  // the built-in properties only
  // The world's bindings: the built-in ones and every engine module's.
  explicit AnimatedPropertyBindings(World& world);

  // Adds or replaces the setter of a property.
  void Register(std::string property, Setter setter);
  const Setter* Find(std::string_view property) const;

  // True the first time a controller asks for a property nobody registered: the caller warns
  // once per controller and property.
  bool FirstMiss(std::string_view controller, std::string_view property);

 private:
  std::unordered_map<std::string, Setter> setters_;
  std::set<std::string, std::less<>> misses_;
};

}  // namespace engine
