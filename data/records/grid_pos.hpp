#pragma once
// A cell of the level grid: x along world x, y along world z. Cells key the grid layers, so
// they hash.
#include <cstddef>
#include <cstdint>
#include <functional>

struct GridPos {
  int x = 0;
  int y = 0;

  bool operator==(const GridPos&) const = default;
};

template <>
struct std::hash<GridPos> {
  std::size_t operator()(const GridPos& cell) const noexcept {
    const std::uint64_t bits =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32 | static_cast<std::uint32_t>(cell.y);
    return std::hash<std::uint64_t>()(bits);
  }
};
