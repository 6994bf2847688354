#pragma once
// A point of whole numbers, as the grid and the rounding helpers use it.

struct Vec3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  friend bool operator==(const Vec3Int&, const Vec3Int&) = default;
};
