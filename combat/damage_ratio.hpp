#pragma once
// The fight's damage ratios: the damage as a float times the ratio, the product kept as a
// 32-bit float, rounded up. So 0.3 x 100 gives 31: the float product lies just above 30.
#include <cmath>

inline int ApplyDamageRatio(int damage, float ratio) {
  const float product = static_cast<float>(damage) * ratio;
  return static_cast<int>(std::ceil(product));
}
