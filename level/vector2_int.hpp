#pragma once
// An integer grid cell: x is world x, y is world z. Cells key the grid layers, so they hash.
#include <cstddef>
#include <functional>
#include <string>

struct Vector2Int {
  int x = 0;
  int y = 0;

  friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
  // "(x, y)", as the grid's messages write a cell.
  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

template <>
struct std::hash<Vector2Int> {
  std::size_t operator()(const Vector2Int& cell) const noexcept {
    return std::hash<long long>()((static_cast<long long>(cell.x) << 32) ^ static_cast<unsigned int>(cell.y));
  }
};
