#include "data/rules/level_formula.hpp"

#include <cmath>
#include <limits>

int RoundHalfToEven(float value) {
  if (std::isnan(value)) return 0;
  // rint under the default rounding mode; done by hand so nothing depends on the FPU state.
  float whole = std::floor(value);
  const float fraction = value - whole;  // exact for floats
  if (fraction > 0.5f || (fraction == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) whole += 1.0f;
  // 2^31 is exact in float; anything at or beyond it does not fit.
  constexpr float kLimit = 2147483648.0f;
  if (whole >= kLimit) return std::numeric_limits<int>::max();
  if (whole < -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

int CaculateProperty(int level, float a, float b) {
  const float steps = static_cast<float>(static_cast<long long>(level) - 1);
  const float scaled = steps * a;
  const float sum = scaled + b;
  return RoundHalfToEven(sum);
}
