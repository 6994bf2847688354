#pragma once
// The level formula behind every level-dependent stat and cost (hero, enemies, equipment,
// skills, upgrade prices, experience needed): (level - 1) * a + b in 32-bit floats, each step
// rounded to float on its own (no fused multiply-add), then brought to the nearest integer with
// an exact half going to the even one. So (2, 0.1f, 2.4f) is 2: 0.1f + 2.4f is exactly 2.5f in
// float, although 2.5000001 in double.

// The nearest integer, an exact half to the even integer (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Values beyond the int range give its nearest end; NaN gives 0.
int RoundHalfToEven(float value);

int CaculateProperty(int level, float a, float b);
