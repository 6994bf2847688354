#pragma once
// A cell of the level grid: x along world x, y along world z.

struct GridPos {
  int x = 0;
  int y = 0;

  bool operator==(const GridPos&) const = default;
};
