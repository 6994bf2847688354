#pragma once
// The interface's animatable properties: "alpha" of a canvas group, "color" of a graphic,
// "fill" of an image.
namespace engine {

class AnimatedPropertyBindings;

void RegisterUiAnimatedProperties(AnimatedPropertyBindings& bindings);

}  // namespace engine
