/*
 * Instantiates ValueTween here for float, int, Vec2, Vec3 and Color.
 */
#include "engine/tween/value_tween.hpp"

namespace engine {

template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace engine
