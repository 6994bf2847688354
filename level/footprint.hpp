#pragma once
// The cells an object covers. A template id "w_h_name" (split on "_" into at least three
// parts, the first two decimal integers) covers w by h cells, turned by the object's yaw
// about its key cell; any other id covers one cell.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/platform/result.hpp"
#include "data/records/grid_pos.hpp"

struct FootprintSize {
  int width = 1;
  int height = 1;

  friend bool operator==(const FootprintSize&, const FootprintSize&) = default;
};

inline constexpr int kMaxFootprintSide = 16;

// The size a template id gives; a failure for a "w_h_name" id with a side outside
// 1..kMaxFootprintSide (the side's digits may be any length: a hostile id must not make a
// caller loop over billions of cells).
engine::Result<FootprintSize> FootprintOf(std::string_view templateId);

// The yaw rounded to whole degrees and brought into [0, 360), so 89.9999 and -270 are 90;
// empty when that is not a quarter turn.
std::optional<int> QuarterTurnYaw(float yawDegrees);

// The cells for j in 0..w-1, k in 0..h-1, from the key cell:
//   yaw 0: (x + j, y + k)    90: (x + k, y - j)    180: (x - j, y - k)    270: (x - k, y + j)
// Empty when the yaw is not a quarter turn.
std::vector<GridPos> FootprintCells(GridPos key, float yawDegrees, FootprintSize size);

// The key cell of an object read from a level file: its world x and z each rounded to the
// nearest integer, halves to even.
GridPos KeyCellOf(engine::Vec3 position);
