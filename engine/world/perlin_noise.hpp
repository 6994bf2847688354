#pragma once
// Two-dimensional gradient noise (improved Perlin noise), smooth and repeatable, with values
// in [0, 1] and 0.5 on every integer lattice point. The same (x, y) always gives the same value.
namespace engine {

float PerlinNoise(float x, float y);

}  // namespace engine
