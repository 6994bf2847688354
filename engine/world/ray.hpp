#pragma once
#include "engine/core/math.hpp"

namespace engine {

// A half-line: points origin + direction * d for d >= 0; direction has unit length.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
