#include "data/rules/level_formula.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FormulaCase {
  int level;
  float a;
  float b;
  int expected;
};

TEST(LevelFormulaTest, FloatStepsThenHalfToEven) {
  const FormulaCase cases[] = {
      {1, 9.0f, 7.4f, 7},        // level 1 is round(b)
      {1, 9.0f, 2.5f, 2},        // halves go to the even integer
      {2, 1.0f, 1.5f, 2},        // 2.5
      {2, 1.0f, 2.5f, 4},        // 3.5
      {0, 3.0f, 10.0f, 7},       // level 0 is round(b - a)
      {0, 1.0f, -1.5f, -2},      // -2.5
      {0, 1.0f, -2.5f, -4},      // -3.5
      {2, 0.1f, 2.4f, 2},        // 0.1f + 2.4f is 2.5f exactly; in double it is above 2.5
      {10006, 0.1f, -1000.0f, 0},  // the product rounds to 1000.5f first; fused or double gives 1
      {10, 15.0f, 20.0f, 155},
      {3, 25.0f, 100.0f, 150},
      {4, 0.5f, 0.0f, 2},        // 1.5
      {6, 0.5f, 0.0f, 2},        // 2.5
  };
  for (const FormulaCase& c : cases)
    EXPECT_EQ(CaculateProperty(c.level, c.a, c.b), c.expected) << c.level << ", " << c.a << ", " << c.b;
}

TEST(LevelFormulaTest, RoundingHalfToEvenAndTheIntRange) {
  const std::pair<float, int> cases[] = {
      {2.5f, 2},
      {3.5f, 4},
      {-2.5f, -2},
      {-3.5f, -4},
      {0.5f, 0},
      {-0.5f, 0},
      {0.49999997f, 0},
      {2.5000002f, 3},
      {-7.7f, -8},
      {8388609.0f, 8388609},
      {1e10f, std::numeric_limits<int>::max()},
      {-1e10f, std::numeric_limits<int>::min()},
      {std::nanf(""), 0},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfToEven(value), expected) << value;
}

}  // namespace
