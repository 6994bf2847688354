/*
 * Works out which grid cells an object covers: the template id gives a size, the yaw is reduced to
 * a quarter turn, and the two are combined around the key cell. Sides are limited to 1 to 16 both
 * when an id is parsed and when cells are listed, so a FootprintSize built by hand is checked as
 * well.
 */
#include "level/footprint.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A decimal integer with an optional sign; digits beyond the int range read as "too large".
enum class Side { NotANumber, OutOfRange, Ok };

// Telling the two failures apart matters to FootprintOf: "abc" is not a size at all, whereas
// "99999999999" is a number that does not fit an int and must be refused.
Side ParseSide(std::string_view text, int& out) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty()) return Side::NotANumber;
  for (char c : digits)
    if (c < '0' || c > '9') return Side::NotANumber;
  // from_chars accepts a leading minus but not a plus, so the plus is dropped here.
  if (text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (error != std::errc() || end != text.data() + text.size()) return Side::OutOfRange;
  return Side::Ok;
}

int RoundToInt(float value) {
  if (!std::isfinite(value)) return 0;
  const float rounded = std::nearbyint(value);
  if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (rounded < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

}  // namespace

engine::Result<FootprintSize> FootprintOf(std::string_view templateId) {
  const std::size_t first = templateId.find('_');
  if (first == std::string_view::npos) return FootprintSize{};
  const std::size_t second = templateId.find('_', first + 1);
  if (second == std::string_view::npos) return FootprintSize{};
  int width = 0;
  int height = 0;
  const Side w = ParseSide(templateId.substr(0, first), width);
  const Side h = ParseSide(templateId.substr(first + 1, second - first - 1), height);
  // This comes before the range check, so "99_big_rock" is an ordinary name covering one cell,
  // while "99_1_rock" is a failure.
  if (w == Side::NotANumber || h == Side::NotANumber) return FootprintSize{};
  const auto inRange = [](Side side, int value) { return side == Side::Ok && value >= 1 && value <= kMaxFootprintSide; };
  if (!inRange(w, width) || !inRange(h, height))
    return engine::Fail("template id '" + std::string(templateId) + "' gives a footprint outside 1 to " +
                        std::to_string(kMaxFootprintSide) + " cells a side");
  return FootprintSize{width, height};
}

std::optional<int> QuarterTurnYaw(float yawDegrees) {
  if (!std::isfinite(yawDegrees)) return std::nullopt;
  // Whole degrees first: fmod of a float this size is exact, and the wrap keeps [0, 360).
  const float whole = std::nearbyint(yawDegrees);
  // fmod keeps the sign of its input: -270 stays -270 and the next line makes it 90. A yaw of
  // 359.7 was already rounded to 360 and becomes 0.
  float wrapped = std::fmod(whole, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  const int yaw = static_cast<int>(wrapped) % 360;
  if (yaw % 90 != 0) return std::nullopt;
  return yaw;
}

std::vector<GridPos> FootprintCells(GridPos key, float yawDegrees, FootprintSize size) {
  const std::optional<int> yaw = QuarterTurnYaw(yawDegrees);
  std::vector<GridPos> cells;
  // The upper limits also keep the product below at 256 or less, so it cannot overflow.
  if (!yaw || size.width < 1 || size.height < 1 || size.width > kMaxFootprintSide || size.height > kMaxFootprintSide)
    return cells;
  cells.reserve(static_cast<std::size_t>(size.width * size.height));
  // With key (5, 5), yaw 90 and size 2 by 1, j = 0 gives (5, 5) and j = 1 gives (5, 4). The key
  // cell is the first one listed at every yaw.
  for (int j = 0; j < size.width; ++j) {
    for (int k = 0; k < size.height; ++k) {
      switch (*yaw) {
        case 0: cells.push_back({key.x + j, key.y + k}); break;
        case 90: cells.push_back({key.x + k, key.y - j}); break;
        case 180: cells.push_back({key.x - j, key.y - k}); break;
        // Only 270 is left here, since QuarterTurnYaw returns 0, 90, 180 or 270.
        default: cells.push_back({key.x - k, key.y + j}); break;
      }
    }
  }
  return cells;
}

GridPos KeyCellOf(engine::Vec3 position) { return {RoundToInt(position.x), RoundToInt(position.z)}; }
